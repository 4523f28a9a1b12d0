/*
 * Checks the popup that shows a dropped item by opening it, sending it keys and clicks, and
 * reading back what it did. Each Show passes a closing action that writes the item's id to
 * `given`, while the popup's open and close events go to `events`, so the tests can tell what ran
 * and in what order. Dismiss is the usual way out, and it has to wait first because early keys are
 * ignored. The tests also follow the time scale, which is 0 while an item is shown and 1 once the
 * last has closed.
 */
#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "core/util/UtilsClass.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "input/GameInput.h"

namespace keepward {
namespace {

class ShowDropObtainedUITest : public CardScreensTest {
 protected:
  // The base class is built first, so the popup's Instance is expected to exist by the time it is
  // read here.
  ShowDropObtainedUITest() {
    popup = ShowDropObtainedUI::Instance;
    popup->OnOpenUI.Subscribe(&listener, [this] { events.push_back("open"); });
    popup->OnCloseUI.Subscribe(&listener, [this] { events.push_back("close"); });
  }
  /// Shows the weapon with an action that notes its id.
  void Show(std::string_view id, bool isUnlock = false) {
    // The closing action runs long after Show has returned, so it keeps its own copy of the id; a
    // captured string_view could outlive its text.
    const std::string noted(id);
    popup->ShowITooltipDisplayableUI(
        Weapon(id), [this, noted] { given.push_back(noted); }, isUnlock);
  }
  bool IsCelebrating() const {
    return popup->dropImage->GetObject()
        ->Parent()
        ->Find("Feedbacks/OnLuckyFeedbacks")
        ->GetComponent<FeedbackPlayer>()
        ->IsPlaying();
  }
  /// Waits out the second in which no key closes it, and presses one.
  void Dismiss() {
    RunSeconds(1.1f);
    hand.Press(Key::Space);
    RunFrames();
  }

  Ref<ShowDropObtainedUI> popup;
  std::vector<std::string> events;
  std::vector<std::string> given;
};

TEST_F(ShowDropObtainedUITest, ARareItemIsOutlinedInItsColourAndOnlyEpicAndLegendaryAreCelebrated) {
  struct Case {
    std::string weapon;
    bool isUnlock;
    bool celebrated;
    float glow;
    bool banner;
  };
  // Sword_1 comes first and last, so only isUnlock can explain the celebration and the banner of
  // the last row. That row also follows the glow of 1.8 on the same popup, so its 0 shows that the
  // glow is reset.
  const Case cases[] = {{"Sword_1", false, false, 0, false},
                        {"Sword_2", false, false, 0, false},
                        {"Sword_3", false, true, 0, false},
                        {"Sword_4", false, true, 1.8f, false},
                        {"Sword_1", true, true, 0, true}};
  for (const Case& each : cases) {
    Show(each.weapon, each.isUnlock);
    RunFrames(3);
    const Ref<WeaponSO> weapon = Weapon(each.weapon);
    EXPECT_EQ(popup->dropImage->GetSprite(), weapon->GetImage());
    EXPECT_EQ(popup->dropImage->properties.Get(MaterialColor::Outline),
              UtilsClass::GetRarityColor(weapon->GetRarity()));
    EXPECT_EQ(popup->dropImage->properties.Get(MaterialFloat::ShineGlow), each.glow);
    EXPECT_EQ(IsCelebrating(), each.celebrated) << each.weapon;
    EXPECT_EQ(popup->_unlockedTransform->IsActiveSelf(), each.banner);
    Dismiss();
  }
  EXPECT_EQ(given.size(), 5u);
}

TEST_F(ShowDropObtainedUITest,
       TheFirstKeyAfterASecondClosesItAndGivesTheItemWhileNothingElseHears) {
  int swaps = 0;
  GameInput::Instance->OnSwapWeaponAction.Subscribe(&listener, [&swaps] { ++swaps; });
  Show("Sword_2");
  RunFrames();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Manager().IsInUI());
  hand.Press(Key::R);
  RunSeconds(0.5f);
  hand.Press(Key::R);
  EXPECT_TRUE(popup->IsShown()) << "too soon";
  EXPECT_EQ(swaps, 0) << "the actions are blocked";
  EXPECT_TRUE(given.empty());

  // 0.5 s and 0.6 s make 1.1 s since the popup opened, so the second R fell inside the blocked
  // second and the click falls after it.
  RunSeconds(0.6f);
  hand.Send(MouseButtonEvent{MouseButton::Left, true});
  hand.Send(MouseButtonEvent{MouseButton::Left, false});
  EXPECT_FALSE(popup->IsShown()) << "a click counts as a key";
  EXPECT_THAT(given, testing::ElementsAre("Sword_2"));
  EXPECT_THAT(events, testing::ElementsAre("open", "close"));
  EXPECT_EQ(Time::Scale(), 1);
  hand.Press(Key::R);
  EXPECT_EQ(swaps, 1) << "the actions are back";
}

TEST_F(ShowDropObtainedUITest, AClosingActionMayShowTheNextItemAndTheGameGoesOnAfterTheLast) {
  popup->ShowITooltipDisplayableUI(
      Weapon("Sword_1"),
      [this] {
        given.push_back("Sword_1");
        // Show is called while the first close is still under way, so closing must not wipe out
        // the item that the action has just put up.
        Show("Axe_1");
      },
      false);
  Dismiss();
  EXPECT_TRUE(popup->IsShown()) << "the second item at once";
  EXPECT_THAT(given, testing::ElementsAre("Sword_1"));
  EXPECT_EQ(Time::Scale(), 0);
  hand.Press(Key::Space);
  RunFrames();
  EXPECT_TRUE(popup->IsShown()) << "its own second to wait";
  Dismiss();
  EXPECT_THAT(given, testing::ElementsAre("Sword_1", "Axe_1"));
  EXPECT_FALSE(Manager().IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
}

// Counted twice with one close to follow, the game would stay paused for good.
TEST_F(ShowDropObtainedUITest, AShowOverAShownItemReplacesItAndIsCountedOnce) {
  Show("Sword_1");
  RunFrames();
  Show("Axe_2");
  Dismiss();
  // Sword_1 is missing because a replaced item's closing action is dropped, not run early or
  // queued.
  EXPECT_THAT(given, testing::ElementsAre("Axe_2"));
  EXPECT_THAT(events, testing::ElementsAre("open", "close"));
  EXPECT_FALSE(Manager().IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace keepward
