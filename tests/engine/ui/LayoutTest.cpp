/*
 * Checks layout groups and fitters by building small scene trees from text descriptions and
 * comparing the resulting boxes with hand-computed ones. A test changes a size, text, child or
 * setting, then runs frames so that the pending layout work happens before anything is measured;
 * the immediate rebuild does without that wait. Boxes read as x, y, width and height inside the
 * parent, with y counted down from its top.
 */
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/Layout.h"
#include "support/InterfaceChecks.h"

namespace keepward {
namespace {

class LayoutTest : public WorldTest {
 protected:
  // A single number for the size makes a square. The doubled braces are fmt's escape for literal
  // ones, so only the innermost pair is replaced.
  static Ref<SceneObject> AddBox(const Ref<SceneObject>& parent, int side = 50) {
    return Make(fmt::format("components: {{UiRect: {{size: {}}}}}", side), parent);
  }
};

// Padding leaves 80 of the row's height. A prefers 20 and is centred at 10 + (80 - 20) / 2 = 40,
// while B's flexible height stretches it over the full 80. Counting either of the 500-wide
// children would upset the expected widths.
TEST_F(LayoutTest, ARowGivesMinimumsThenPreferencesThenSharesTheRest) {
  const auto row = Make(R"(
    components:
      UiRect: {size: [0, 100]}
      RowLayout: {padding: 10, spacing: 20, align: Left}
    children:
      A: {components: {LayoutElement: {minWidth: 40, preferredWidth: 100, flexibleWidth: 1, preferredHeight: 20}}}
      B: {components: {LayoutElement: {minWidth: 20, preferredWidth: 60, flexibleWidth: 3, flexibleHeight: 1}}}
      Hidden: {active: false, components: {UiRect: {size: 500}}}
      Ignored: {components: {UiRect: {size: 500}, LayoutElement: {ignoreLayout: true}}})");
  // Padding and spacing take 40 of the width. At 50 the remaining 10 cannot hold the minimums,
  // which stand anyway, so the row overflows. At 150, 110 remain: the minimums use 60 and the
  // other 50 cover half the way to the preferences, giving 70 and 40. At 300 the 100 left beyond
  // the preferences split 1 to 3 into 25 and 75.
  const struct {
    float row, a, b;
  } cases[] = {{50, 40, 20}, {150, 70, 40}, {200, 100, 60}, {300, 125, 135}};
  for (const auto& [width, a, b] : cases) {
    UiRect::Of(row)->SetWidth(width);
    RunFrames();
    EXPECT_THAT(BoxOf(row->Find("A")), IsBox(10, 40, a, 20)) << width;
    EXPECT_THAT(BoxOf(row->Find("B")), IsBox(30 + a, 10, b, 80)) << width;
  }
}

// The text's height depends on its width, and that is limited by the panel two levels up. Widths
// must therefore settle down the tree before heights can be added up.
TEST_F(LayoutTest, NestedPanelsFitTheirWrappedTextInOneFrame) {
  const auto panel = Make(R"(
    components:
      UiRect:
      ColumnLayout: {padding: 10, expandWidth: true}
      LayoutElement: {maxWidth: 320}
      ContentFitter: {width: true, height: true}
    children:
      Row:
        components: {RowLayout: {spacing: 10}}
        children:
          Icon: {components: {UiRect: {size: 20}}}
          Words: {components: {Text: {text: Short, fontSize: 30}}}
      Footer: {components: {UiRect: {size: [0, 15]}}})");
  const auto words = panel->Find("Row/Words")->GetComponent<Text>();
  RunFrames();
  // The 50 are both paddings, the icon's 20 and the row's spacing of 10.
  EXPECT_NEAR(UiRect::Of(panel)->Width(), 50 + words->Block().NaturalWidth(), 0.01f);
  EXPECT_EQ(words->Block().LineCount(), 1);

  words->SetText("A sentence that is far too long for a single line");
  RunFrames();
  // A fatal check, because the boxes below assume that the wrapped text, not the icon, sets the
  // row's height.
  ASSERT_EQ(words->Block().LineCount(), 3);
  const float height = words->Block().FittedSize().y;
  // The limit of 320 leaves 300 inside the padding; the icon and the spacing take 30 of that.
  EXPECT_THAT(BoxOf(words->GetObject()), IsBox(30, 0, 270, height));
  EXPECT_THAT(BoxOf(panel->Find("Footer")), IsBox(10, 10 + height, 300, 15));
  EXPECT_NEAR(UiRect::Of(panel)->Height(), height + 35, 0.01f);
}

TEST_F(LayoutTest, AGridFlowsByItsOrderAndConstraint) {
  const auto object = Make(R"(
    components:
      UiRect: {size: [170, 100]}
      GridLayout: {cellSize: [50, 40], spacing: 10})");
  for (int i = 0; i < 5; ++i) AddBox(object);
  const auto grid = object->GetComponent<GridLayout>();
  using enum GridLayout::Constraint;
  using enum GridLayout::Order;
  // lastCell is the zero-based column and row of the fifth box. Unconstrained, a width of 170
  // holds three columns (3 * 50 + 2 * 10), so index 4 lands in column 1, row 1. Going down
  // columns, a height of 100 holds two rows, so it opens column 2.
  const struct {
    GridLayout::Order order;
    GridLayout::Constraint constraint;
    int count;
    Vec2 lastCell;
    // Rows * 40 plus the gaps of 10, so three rows give 140. The unconstrained column order
    // prefers 240, which is five boxes in one column, though the actual height makes it use two
    // rows.
    float height;
  } cases[] = {{RowsFirst, None, 0, {1, 1}, 90},     {RowsFirst, Columns, 2, {0, 2}, 140},
               {RowsFirst, Rows, 1, {4, 0}, 40},     {ColumnsFirst, None, 0, {2, 0}, 240},
               {ColumnsFirst, Rows, 4, {1, 0}, 190}, {ColumnsFirst, Columns, 2, {1, 1}, 140}};
  for (const auto& [order, constraint, count, cell, height] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", order, constraint));
    grid->SetOrder(order);
    grid->SetConstraint(constraint, count);
    RunFrames();
    EXPECT_THAT(BoxOf(object->Child(4)), IsBox(cell.x * 60, cell.y * 50, 50, 40));
    EXPECT_EQ(Layout::PreferredHeight(grid->GetRect()), height);
  }
}

TEST_F(LayoutTest, RebuildsOnlyAfterAChangeThatShows) {
  const auto list = Make("components: {UiRect: , ColumnLayout: , ContentFitter: {height: true}}");
  const auto label = Make("components: {Text: {text: Gold}}", list)->GetComponent<Text>();
  // Running three frames also catches a rebuild that wrongly triggers another one.
  const auto rebuildsAfter = [&](const std::function<void()>& change) {
    const int before = World::Get<Layout>().RebuildCount();
    change();
    RunFrames(3);
    return World::Get<Layout>().RebuildCount() - before;
  };
  EXPECT_EQ(rebuildsAfter([&] { AddBox(list), AddBox(list); }), 1);
  // An equal text and a move of the whole list leave the sizes inside it as they were.
  EXPECT_EQ(rebuildsAfter([&] { label->SetText("Gold"), list->SetPosition({5, 5}); }), 0);
  // Changes inside an inactive list wait; activating it below settles them in one rebuild.
  EXPECT_EQ(rebuildsAfter([&] { list->SetActive(false), label->SetText(""); }), 0);
  EXPECT_EQ(rebuildsAfter([&] { list->SetActive(true); }), 1);
  EXPECT_EQ(UiRect::Of(list)->Height(), 100);
}

TEST_F(LayoutTest, AnImmediateRebuildLeavesOutWhatIsAboutToBeDestroyed) {
  const auto list =
      Make("{active: false, components: {UiRect: , RowLayout: , ContentFitter: {width: true}}}");
  // Destruction is deferred, so this box is still around during the rebuild. Counting it would
  // make the list 530 wide.
  Destroy(AddBox(list, 500));
  const auto kept = AddBox(list, 30);
  Layout::RebuildNow(UiRect::Of(list));
  EXPECT_EQ(UiRect::Of(list)->Width(), 30);
  EXPECT_THAT(BoxOf(kept), IsBox(0, 0, 30, 30));
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
  const auto frame = Make(R"(
    components: {UiRect: {size: 100}}
    children:
      Inside: {components: {UiRect: , AspectFitter: {aspect: 2}}}
      Cover: {components: {UiRect: , AspectFitter: {aspect: 2, cover: true}}})");
  // Settles the fitters at the old size first, so the second run proves that they react to the
  // parent's change.
  RunFrames();
  UiRect::Of(frame)->SetSize({400, 100});
  RunFrames();
  // At aspect 2, fitting inside 400 by 100 is bound by the height: 200 wide, with 100 free on
  // either side. Covering is bound by the width: 200 high, sticking out by 50 above and below.
  EXPECT_THAT(BoxOf(frame->Find("Inside")), IsBox(100, 0, 200, 100));
  EXPECT_THAT(BoxOf(frame->Find("Cover")), IsBox(0, -50, 400, 200));
}

}  // namespace
}  // namespace keepward
