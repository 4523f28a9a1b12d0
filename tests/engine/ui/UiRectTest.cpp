/*
 * Pins down the geometry of UiRect: how anchors, pivot, offsets and size yield a box, and which of
 * them survive when the parent or the object changes. Every child hangs below a 400 by 200 parent
 * with an off-centre pivot, so mistaking the parent's pivot for its corner or centre shows up.
 * Results are read straight after a change, with no frame in between. Positions count y upwards,
 * while the expected boxes count it down from the parent's top.
 */
#include "engine/content/Template.h"
#include "engine/ui/UiRect.h"
#include "support/InterfaceChecks.h"

namespace keepward {
namespace {

class UiRectTest : public WorldTest {
 protected:
  Ref<SceneObject> Child(const std::string& fields) {
    return Make("components: {UiRect: {" + fields + "}}", parent);
  }

  Ref<SceneObject> parent = Make("components: {UiRect: {size: [400, 200], pivot: [0.25, 1]}}");
};

TEST_F(UiRectTest, ContentPlacesItInItsParent) {
  // An anchor name sets the pivot as well: BottomRight puts the 30 by 30 box fully inside, at 370,
  // 170, while the explicit pivot of the Right case pushes it outside, to 400. Four margins mean
  // left, top, right and bottom, so 1, 2, 3, 4 leave 396 by 194; two mean horizontal and vertical.
  // The last case spans the right half and the bottom quarter.
  const std::pair<std::string, std::array<float, 4>> cases[] = {
      {"size: [40, 20]", {180, 90, 40, 20}},
      {"anchor: TopLeft, position: [10, -5], size: [40, 20]", {10, 5, 40, 20}},
      {"anchor: BottomRight, size: 30", {370, 170, 30, 30}},
      {"anchor: Right, pivot: [0, 0.5], size: 30", {400, 85, 30, 30}},
      {"anchor: Stretch, margin: [1, 2, 3, 4]", {1, 2, 396, 194}},
      {"anchor: StretchBottom, size: [0, 50], margin: [10, 0]", {10, 150, 380, 50}},
      {"anchor: StretchRight, size: [50, 0]", {350, 0, 50, 200}},
      {"anchorMin: [0.5, 0], anchorMax: [1, 0.25]", {200, 150, 200, 50}},
  };
  for (const auto& [fields, box] : cases) {
    EXPECT_THAT(BoxOf(Child(fields)), IsBox(box[0], box[1], box[2], box[3])) << fields;
  }
}

TEST_F(UiRectTest, FollowsItsParentEvenWhileInactive) {
  const auto middle = Child("anchor: Stretch, margin: 10");
  const auto corner =
      Make("{active: false, components: {UiRect: {anchor: BottomRight, size: 20}}}", middle);
  EXPECT_THAT(BoxOf(corner), IsBox(360, 160, 20, 20));

  UiRect::Of(parent)->SetSize({600, 100});
  EXPECT_THAT(BoxOf(middle), IsBox(10, 10, 580, 80));
  EXPECT_THAT(BoxOf(corner), IsBox(560, 60, 20, 20));
}

TEST_F(UiRectTest, APlainObjectInBetweenFillsItsParent) {
  const auto holder =
      Make("children: {Corner: {components: {UiRect: {anchor: BottomRight, size: 20}}}}", parent);
  // The parent's pivot lies a quarter of the way along its top edge, so its bottom right corner is
  // 300 to the right and 200 below.
  EXPECT_EQ(holder->Find("Corner")->Position(), Vec2(300, -200));
}

TEST_F(UiRectTest, OffsetsMoveOneCornerAndSizesKeepTheAnchors) {
  const auto child = Child("anchor: Stretch, margin: [1, 2, 3, 4]");
  const auto rect = UiRect::Of(child);
  // The minimum corner is the lower left one, hence the left and bottom margins.
  EXPECT_EQ(rect->OffsetMin(), Vec2(1, 4));
  // Only the upper right corner moves: the box now ends at the parent's right edge, starts 50
  // below its top and keeps the bottom margin, 200 - 50 - 4 = 146 high.
  rect->SetOffsetMax({0, -50});
  EXPECT_THAT(BoxOf(child), IsBox(1, 50, 399, 146));

  rect->SetAnchoredPosition({0, 0});
  rect->SetSize({100, 200});
  // The size delta is measured against the span of the anchors: 100 - 400 and 200 - 200.
  EXPECT_EQ(rect->SizeDelta(), Vec2(-300, 0));
  EXPECT_THAT(BoxOf(child), IsBox(150, 0, 100, 200));
}

TEST_F(UiRectTest, MovingTheObjectMovesItFromItsAnchor) {
  const auto child = Child("anchor: BottomRight, size: 20");
  child->SetPosition(child->Position() + Vec2(-30, 10));
  UiRect::Of(parent)->SetWidth(800);
  EXPECT_EQ(UiRect::Of(child)->AnchoredPosition(), Vec2(-30, 10));
  // The right edge stays 30 from the parent's, 800 - 30 - 20 = 750, and the bottom edge 10 above
  // it.
  EXPECT_THAT(BoxOf(child), IsBox(750, 170, 20, 20));
}

TEST_F(UiRectTest, ACopyOrANewParentKeepsTheAnchoredPositionUnlessGivenAPlace) {
  const auto child = Child("anchor: TopRight, position: [-10, -5], size: 20");
  const auto other = Make("{position: [7, 7], components: {UiRect: {size: 100}}}");
  EXPECT_THAT(BoxOf(Instantiate(child, other)), IsBox(70, 5, 20, 20));
  EXPECT_EQ(Instantiate(child, Vec2(3, 4), other)->Position(), Vec2(3, 4));

  const Vec2 before = child->Position();
  child->SetParent(other, /*keepWorldPlacement=*/true);
  EXPECT_EQ(child->Position(), before);
  // Keeping the world placement has recomputed the anchored position against the other parent, so
  // it is read here and must carry over unchanged to the return below.
  const Vec2 anchored = UiRect::Of(child)->AnchoredPosition();
  child->SetParent(parent, /*keepWorldPlacement=*/false);
  EXPECT_THAT(BoxOf(child), IsBox(380 + anchored.x, -anchored.y, 20, 20));
}

}  // namespace
}  // namespace keepward
