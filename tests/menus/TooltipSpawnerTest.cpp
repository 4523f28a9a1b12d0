/*
 * Checks where a spawned tooltip is put beside its element, and when it is made and destroyed. The
 * placement is tested first as plain arithmetic on corners, without a scene. The other tests move
 * a simulated pointer over a slot with an item and a hint without one, run frames so that the
 * spawner can react, and compare the corners of the two rectangles. The tests hold references that
 * turn false once the tooltip is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "menus/tooltips/TooltipSpawner.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

class LeveledItem final : public Component, public ITooltipDisplayable {
 public:
  std::string GetTitleLevel(int level) const override { return fmt::format("Axe {}", level); }
  std::string GetDescriptionLevel(int level) const override {
    return fmt::format("Cuts for {}.", level * 5);
  }
  Sprite GetImage() const override { return {}; }
  std::vector<std::string> GetExtraTooltipKeywords() const override { return {}; }
  bool IsLocalized() const override { return true; }
};

TEST(TooltipSpawnerPlacement, TheTooltipHangsTowardsTheMiddleAndTheMiddleCountsAsRightAndLower) {
  // A true first argument picks a lower corner and a true second one a right corner. The numbers
  // are those of the corner arrays below: 0 is bottom left, 1 top left, 2 top right and 3 bottom
  // right.
  EXPECT_EQ(TooltipSpawner::GetCornerIndex(true, false), 0);
  EXPECT_EQ(TooltipSpawner::GetCornerIndex(false, false), 1);
  EXPECT_EQ(TooltipSpawner::GetCornerIndex(false, true), 2);
  EXPECT_EQ(TooltipSpawner::GetCornerIndex(true, true), 3);

  struct Case {
    Vec2 position;
    Vec2Int screen;
    // The two always lie diagonally opposite in these cases, two steps apart in the numbering, so
    // that the tooltip touches the element at one point and does not cover it.
    std::array<int, 2> corners;  // The element's, the tooltip's.
  };
  // One pixel decides: on a screen 1920 wide, 959 is left and 960 is right, and at a height of
  // 1080, 541 is upper and 540 lower. In the last case half of 1921 is taken as 960, not 960.5, so
  // an x of 960 still counts as right.
  const std::vector<Case> cases{
      {{959, 541}, {1920, 1080}, {3, 1}},  // Upper left: below and to the right.
      {{959, 540}, {1920, 1080}, {2, 0}},  // Lower left: above and to the right.
      {{960, 540}, {1920, 1080}, {1, 3}},  // Lower right: above and to the left.
      {{960, 541}, {1920, 1080}, {0, 2}},  // Upper right: below and to the left.
      {{960, 540}, {1921, 1081}, {1, 3}},  // Halves of whole pixels.
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TooltipSpawner::PairedCorners(each.position, each.screen), each.corners)
        << each.position.x << ", " << each.position.y;
  }
  const std::array<Vec2, 4> element{Vec2{100, 800}, Vec2{100, 900}, Vec2{300, 900}, Vec2{300, 800}};
  const std::array<Vec2, 4> tooltip{Vec2{0, 0}, Vec2{0, 50}, Vec2{80, 50}, Vec2{80, 0}};
  // The position is left of 960 and above 540, which gives the corners 3 and 1. The offset is the
  // element's (300, 800) less the tooltip's (0, 50), so (300, 750).
  EXPECT_EQ(TooltipSpawner::PlacementOffset({200, 850}, element, tooltip, {1920, 1080}),
            (Vec2{300, 750}))
      << "the tooltip's top left on the element's bottom right";
}

class TooltipSpawnerTest : public InterfaceTest {
 protected:
  TooltipSpawnerTest() {
    // Set before the scene is opened, so that the canvas is laid out for this size and the slot
    // and the hint lie on opposite sides of its middle.
    Screen::SetSize({1920, 1080});
    Open(R"(
      components: {Canvas: {}}
      children:
        Slot:
          components:
            UiRect: {anchor: TopLeft, position: [100, -100], size: [200, 100]}
            Image: {}
            SlotTooltipSpawner: {tooltipPrefab: ui/SlotTooltip, level: 3}
        Hint:
          components:
            UiRect: {anchor: BottomRight, position: [-100, 100], size: [200, 100]}
            Image: {}
            SlotTooltipSpawner: {tooltipPrefab: menus/CollectionHint}
        Cover:
          active: false
          components: {UiRect: {anchor: Stretch}, Image: {}}
    )");
    spawner = At<SlotTooltipSpawner>("Slot");
    // Only the slot gets an item; the hint is left without one for the test of the template's own
    // texts.
    spawner->SetDisplayable(At("Slot")->AddComponent<LeveledItem>(), 3);
  }
  static std::string TextOf(const Ref<SceneObject>& tooltip, std::string_view child) {
    return tooltip->Find(child)->GetComponent<Text>()->GetText();
  }

  Ref<SlotTooltipSpawner> spawner;
};

TEST_F(TooltipSpawnerTest, ThePointerOnTheElementSpawnsItsFilledTooltipAndLeavingDestroysIt) {
  hand.MoveTo(At("Slot"));
  RunFrames();
  // Kept apart from the spawner's own reference, so that the test can tell a destroyed tooltip
  // from one that was merely let go.
  const Ref<SceneObject> tooltip = spawner->GetTooltip();
  ASSERT_TRUE(tooltip);
  EXPECT_TRUE(tooltip->Parent() == screen) << "made under the element's canvas";
  EXPECT_EQ(TextOf(tooltip, "Title"), "Axe 3");
  EXPECT_EQ(TextOf(tooltip, "Body"), "Cuts for 15.");
  // The element is in the upper left: the tooltip hangs from its bottom right corner.
  const auto slotCorners = UiRect::Of(At("Slot"))->WorldCorners();
  const auto tipCorners = UiRect::Of(tooltip)->WorldCorners();
  EXPECT_NEAR(tipCorners[1].x, slotCorners[3].x, 0.01f);
  EXPECT_NEAR(tipCorners[1].y, slotCorners[3].y, 0.01f);

  // The middle of the screen lies on neither the slot nor the hint.
  hand.MoveTo(Vec2{960, 540});
  RunFrames(2);
  EXPECT_FALSE(tooltip) << "destroyed when the pointer left";
  EXPECT_FALSE(spawner->GetTooltip());

  // Each show makes a new one; hiding the element takes it away.
  hand.MoveTo(At("Slot"));
  RunFrames();
  const Ref<SceneObject> again = spawner->GetTooltip();
  ASSERT_TRUE(again);
  // The pointer stays where it is, so no move off the element helps to take the tooltip away.
  At("Slot")->SetActive(false);
  RunFrames(2);
  EXPECT_FALSE(again);
}

TEST_F(TooltipSpawnerTest, AnElementWithoutItemShowsTheTemplatesTextsOnTheOtherSide) {
  const auto hint = At<SlotTooltipSpawner>("Hint");
  hand.MoveTo(At("Hint"));
  RunFrames();
  ASSERT_TRUE(hint->GetTooltip());
  EXPECT_EQ(TextOf(hint->GetTooltip(), "Title"), "The collection book");
  // Lower right: the tooltip's bottom right on the element's top left.
  const auto hintCorners = UiRect::Of(At("Hint"))->WorldCorners();
  const auto tipCorners = UiRect::Of(hint->GetTooltip())->WorldCorners();
  EXPECT_NEAR(tipCorners[3].x, hintCorners[1].x, 0.01f);
  EXPECT_NEAR(tipCorners[3].y, hintCorners[1].y, 0.01f);
}

TEST_F(TooltipSpawnerTest, AnExitOnTheElementKeepsTheTooltipUnlessSomethingCameOverIt) {
  hand.MoveTo(At("Slot"));
  RunFrames();
  ASSERT_TRUE(spawner->GetTooltip());
  // The lower left corner still counts as on the element, while the upper right one, tried below,
  // counts as outside.
  const Vec2 inside = UiRect::Of(At("Slot"))->WorldCorners()[0];  // Its bottom left edge.
  // The exit is sent by hand and names the slot as what the pointer hits, so the spawner has to
  // see that the element was not really left.
  spawner->OnPointerExit(PointerEvent{.position = inside, .hit = At("Slot")});
  EXPECT_TRUE(spawner->GetTooltip()) << "still on the element";
  const Vec2 topRight = UiRect::Of(At("Slot"))->WorldCorners()[2];
  EXPECT_FALSE(spawner->KeepsTooltipOnExit(PointerEvent{.position = topRight}));

  // A panel opens over the element under a pointer that does not move.
  At("Cover")->SetActive(true);
  // The cover stretches over the whole canvas and comes after the slot among the children, so it
  // lies on top and takes the pointer from it.
  RunFrames(2);
  EXPECT_FALSE(spawner->GetTooltip());
}

}  // namespace
}  // namespace keepward
