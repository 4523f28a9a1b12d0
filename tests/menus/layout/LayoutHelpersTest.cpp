/*
 * Checks the interface's layout helpers by building small trees of boxes and comparing the
 * positions and sizes that come out with sums worked out by hand. Most helpers act during a frame,
 * so a test changes the children, runs a frame and then measures. The last two tests leave boxes
 * behind: one follows the drawing order of objects by their height, the other the values a single
 * image puts over a shared material.
 */
#include "engine/graphics/SortingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "menus/layout/CustomGridLayoutGroup.h"
#include "menus/layout/DynamicPanelManager.h"
#include "menus/layout/TweakMaterialProperty.h"
#include "support/InterfaceChecks.h"

namespace keepward {
namespace {

class LayoutHelpersTest : public WorldTest {
 protected:
  // Boxes of 50 by 50, the unit behind most of the sums below.
  static void AddBoxes(const Ref<SceneObject>& parent, int count) {
    for (int i = 0; i < count; ++i) Make("components: {UiRect: {size: 50}}", parent);
  }
};

TEST_F(LayoutHelpersTest, TheWiderGapFollowsTheThirdChildAndIsAlwaysAskedFor) {
  const auto column = Make(R"(
    components:
      UiRect: {size: [150, 900]}
      CenteredSpaceLayoutGroup: {padding: 5, spacing: 10, align: Bottom, expandHeight: true})");
  AddBoxes(column, 2);
  // Two boxes, their spacing and the padding make 5 + 50 + 10 + 50 + 5 = 120. The other 100 is the
  // wider gap, which is asked for even though there is no third child yet.
  EXPECT_EQ(Layout::Measure(UiRect::Of(column), kVertical).min, 220);

  AddBoxes(column, 2);
  RunFrames();
  EXPECT_THAT(BoxOf(column->Child(2)), IsBox(50, 125, 50, 50));
  // The third box ends at 125 + 50 = 175 and this one starts at 285. The gap of 110 is the usual
  // spacing of 10 and the extra 100.
  EXPECT_THAT(BoxOf(column->Child(3)), IsBox(50, 285, 50, 50));
}

TEST_F(LayoutHelpersTest, ColumnsHaveTheirOwnGapsAndThenTheGrids) {
  const auto grid = Make(R"(
    components:
      UiRect:
      CustomGridLayoutGroup: {padding: 2, cellSize: [100, 40], spacing: [5, 7], constraintCount: 8}
      ContentFitter: {width: true, height: true})");
  AddBoxes(grid, 10);
  RunFrames();
  // Padding of 2 on both sides, eight columns of 100, 150 for the columns' own gaps and 5 from the
  // grid's spacing for the last gap, where the columns' own have run out.
  EXPECT_EQ(UiRect::Of(grid)->Size(), Vec2(4 + 800 + 150 + 5, 4 + 80 + 7));
  EXPECT_THAT(BoxOf(grid->Child(4)), IsBox(2 + 400 + 110, 2, 100, 40));
  EXPECT_THAT(BoxOf(grid->Child(7)), IsBox(2 + 700 + 155, 2, 100, 40));
  // The tenth box is the second in the second row: 2 + 100 + a first gap of 10 across, and 2 + 40
  // + 7 down.
  EXPECT_THAT(BoxOf(grid->Child(9)), IsBox(112, 49, 100, 40));

  grid->GetComponent<CustomGridLayoutGroup>()->SetColumnSpacings({30});
  RunFrames();
  // One gap is given now, so the second falls back to the grid's 5: 2 + 100 + 30 + 100 + 5 = 237.
  EXPECT_THAT(BoxOf(grid->Child(2)), IsBox(237, 2, 100, 40));
}

TEST_F(LayoutHelpersTest, PanelsGrowWithTheirContentAndShrinkToAMinimum) {
  const auto row = Make("components: {UiRect: , RowLayout: , DynamicPanelManager: {panel: .}}");
  const auto column =
      Make("components: {UiRect: , ColumnLayout: , VerticalLayoutPanelManager: {panel: .}}");
  AddBoxes(row, 5);
  AddBoxes(column, 6);
  // Asked for directly, this sets the width at once, five boxes of 50, before a frame has run. The
  // column gets its height from the frame alone.
  row->GetComponent<DynamicPanelManager>()->UpdatePanelWidth();
  EXPECT_EQ(UiRect::Of(row)->Width(), 250);
  RunFrames();
  EXPECT_EQ(UiRect::Of(column)->Height(), 300);
  EXPECT_THAT(BoxOf(column->Child(5)), IsBox(0, 250, 50, 50));

  for (const auto& panel : {row, column}) {
    for (const auto& child : panel->Children()) Destroy(child);
  }
  RunFrames();
  // Without children the content would need nothing, so the 200 is the panels' minimum.
  EXPECT_EQ(UiRect::Of(row)->Width(), 200);
  EXPECT_EQ(UiRect::Of(column)->Height(), 200);
}

TEST_F(LayoutHelpersTest, ChildrenShrinkOnlyWhileTheyAreTooWide) {
  const auto shelf = Make("components: {HorizontalFitLayout: }");
  AddBoxes(shelf, 8);
  RunFrames();
  // Eight boxes are 400 wide and shrink to 350, which is 350 / 400 = 0.875. Seven are exactly 350
  // wide, so they fit and return to full size.
  EXPECT_EQ(shelf->Child(0)->LocalScale(), Vec2(0.875f));
  Destroy(shelf->Child(7));
  RunFrames();
  EXPECT_EQ(shelf->Child(0)->LocalScale(), Vec2(1));
}

// The order is the height times -100 as a whole number, so what stands lower is drawn later: -2
// gives 200 and 1.234 gives -123. At -0.004 the result is 0, and the scene's 7 stays in place.
TEST_F(LayoutHelpersTest, OrderFollowsHeightUnlessStatic) {
  const auto make = [](float y, bool isStatic) {
    return Make(fmt::format("{{position: [0, {}], components: {{SortingGroup: {{sortingOrder: 7}}, "
                            "SortingGroupOrderer: {{isStatic: {}}}}}}}",
                            y, isStatic))
        ->GetComponent<SortingGroup>();
  };
  const auto walker = make(-0.004f, false);
  const auto tree = make(1.234f, true);
  RunFrames();
  EXPECT_EQ(walker->sortingOrder, 7);

  walker->GetObject()->SetPosition({0, -2});
  tree->GetObject()->SetPosition({0, -2});
  RunFrames();
  EXPECT_EQ(walker->sortingOrder, 200);
  // The tree was moved as well, but a static object keeps the order of the place where it started.
  EXPECT_EQ(tree->sortingOrder, -123);

  // Announced before the scene is made, because the error may come as soon as the object starts.
  ExpectError("No Sorting Group component found on Rock");
  Make("children: {Rock: {position: [0, 1], components: {SortingGroupOrderer: }}}");
  RunFrames(2);
}

TEST_F(LayoutHelpersTest, ATweakChangesOnlyItsOwnCopyOfTheMaterial) {
  Content().AddFile("definitions/Lit.yaml", "{type: Material, properties: {_Glow: 2}}");
  const auto plain = Make("components: {Image: {material: Lit}}")->GetComponent<Image>();
  const auto tweaked = Make(R"(
    components:
      Image: {material: Lit, properties: {_Alpha: 0.9}}
      TweakMaterialProperty: {propertyName: _Alpha, propertyValue: 0.5})")
                           ->GetComponent<Image>();
  // The tweak wins over the 0.9 that the image itself sets, and it does so without a frame having
  // run.
  EXPECT_EQ(tweaked->EffectiveProperties().GetFloat("_Alpha"), 0.5f);

  tweaked->GetComponent<TweakMaterialProperty>()->SetPropertyValue(0.25f);
  EXPECT_EQ(tweaked->EffectiveProperties().GetFloat("_Alpha"), 0.25f);
  EXPECT_EQ(tweaked->EffectiveProperties().GetFloat("_Glow"), 2);
  // The other image uses the same material and still has its full alpha, so the tweak has not
  // written to the shared definition.
  EXPECT_EQ(plain->EffectiveProperties().GetFloat("_Alpha"), 1);
}

}  // namespace
}  // namespace keepward
