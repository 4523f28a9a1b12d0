/*
 * Opens and closes panels and checks that the manager's count and the speed of the game follow.
 * The manager learns of a panel from its events, and a test panel raises its opening before it
 * asks for the speed, so the answer already takes that panel into account. The player's speed
 * comes from the HUD's buttons or the number keys. It is kept while a panel holds the game at 0
 * and returns when the last one closes.
 */
#include "battle_ui/choices/ChooseDismantleWeaponUI.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "input/InputTest.h"
#include "input/TimeControl.h"
#include "input/UIManager.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// This text is added to the children of kScene, so its indentation must match theirs. Doubled
// braces become single ones, and {:d} writes the flag as 0 or 1.
constexpr std::string_view kLevel = R"(
  Second: {{components: {{TestPanel: }}}}
  Settings: {{components: {{SettingsManager: {{settings: [{{Key: AutoPause, PlayerPrefKey: AutoPause, DefaultValue: {:d}}}]}}}}}}
  Speed:
    components:
      TimeControl:
        _speedTimeBbutton: Faster
        _slowTimeBbutton: Slower
        _slowTimeScale: SlowText
        _speedTimeScale: FastText
        _currentTimeScale: Current
        _onSpeedTimeFeedbacks: Faster
        _onSlowTimeFeedbacks: Slower
    children:
      Faster: {{components: {{Button: , FeedbackPlayer: {{steps: [{{kind: Scale, to: 1, seconds: 0}}]}}}}}}
      Slower: {{components: {{Button: , FeedbackPlayer: {{steps: [{{kind: Scale, to: 1, seconds: 0}}]}}}}}}
      SlowText: {{components: {{Text: }}}}
      FastText: {{components: {{Text: }}}}
      Current: {{components: {{Text: }}}}
)";

/// A level with two panels, the tower menu, the settings and the HUD's speed buttons.
class UIManagerTest : public InputTest {
 protected:
  void MakeLevel(bool autoPauseTowerMenu = false) {
    MakeScene(fmt::format(kLevel, autoPauseTowerMenu));
    for (const std::string_view name : {"Faster", "Slower"}) {
      Speed(name)->GetComponent<FeedbackPlayer>()->OnComplete.Subscribe(
          &listener, [this, name] { played.emplace_back(name); });
    }
  }

  static UIManager& Manager() { return *UIManager::Instance; }
  Ref<TestPanel> Second() const { return scene->Find("Second")->GetComponent<TestPanel>(); }
  Ref<SettingsManager> Settings() const { return FindOfType<SettingsManager>(); }
  /// The settings panel pauses the game itself when it opens.
  void OpenSettings() {
    Settings()->OnOpenUI.Raise();
    Time::SetScale(0);
  }
  Ref<SceneObject> Speed(std::string_view name) const {
    return scene->Find(fmt::format("Speed/{}", name));
  }
  // Submits the button directly, so neither the pointer nor the place of the button matters.
  void Click(std::string_view button) { Speed(button)->GetComponent<Button>()->OnSubmit(); }
  /// Slower, current and faster.
  std::string Texts() const {
    const auto text = [this](std::string_view name) {
      return Speed(name)->GetComponent<Text>()->GetText();
    };
    return fmt::format("{} {} {}", text("SlowText"), text("Current"), text("FastText"));
  }
  /// The feedbacks that played since the last call.
  std::vector<std::string> Played() {
    // Time has to run before the list is read, because a feedback is noted when it completes and
    // not when it is clicked.
    RunSeconds(0.1f);
    return std::exchange(played, {});
  }

  std::vector<std::string> played;
};

TEST_F(UIManagerTest, PanelsHoldTheGameUntilTheLastClosesAndItGoesOnAtTheChosenSpeed) {
  MakeLevel();
  int changes = 0;
  Manager().OnUIStateChanged.Subscribe(&listener, [&] { ++changes; });
  Click("Faster");
  ASSERT_EQ(Time::Scale(), 1.5f);

  Panel()->Open();
  Second()->Open();
  EXPECT_TRUE(Manager().IsInUI() && Manager().IsInRealUI() && !Manager().IsInFakeUI());
  // One of two panels is still open, so the count falls from 2 to 1 and the game stays at 0.
  Panel()->Close();
  EXPECT_TRUE(Manager().IsInUI());
  EXPECT_EQ(Time::Scale(), 0);
  RunFrames();
  // TestPanel::Close() only raises its event and sets no speed, so the return to 1.5 is the answer
  // to that event.
  Second()->Close();
  EXPECT_EQ(Time::Scale(), 1.5f);
  EXPECT_FALSE(Manager().IsInUI());
  // Two openings and two closings, each a change of its own.
  EXPECT_EQ(changes, 4);

  EXPECT_TRUE(Manager().WasInUILastFrame()) << "the close still shows in its own frame";
  // IsInUI() is already false here, while NUIsOpen() still gives the 1 from before the close,
  // until a frame has run.
  EXPECT_EQ(Manager().NUIsOpen(), 1);
  RunFrames();
  EXPECT_FALSE(Manager().WasInUILastFrame());
}

TEST_F(UIManagerTest, TheTowerMenuPausesOnlyIfThePlayerAsked) {
  for (const bool autoPause : {false, true}) {
    SCOPED_TRACE(autoPause ? "auto-pause" : "no auto-pause");
    if (scene) Destroy(scene);
    RunFrames();
    MakeLevel(autoPause);
    // The speed expected while the tower menu is the only panel open: held at 0 if the setting
    // asks for it, otherwise 1.
    const float runOn = autoPause ? 0 : 1;

    TowerMenu()->Open();
    EXPECT_TRUE(Manager().IsInUI() && Manager().IsInFakeUI() && !Manager().IsInRealUI());
    EXPECT_EQ(Time::Scale(), runOn);
    OpenSettings();
    Settings()->OnCloseUI.Raise();
    EXPECT_EQ(Time::Scale(), runOn) << "only the tower menu is left";

    // Now the panels close in the other order. The tower menu goes first and must not release the
    // game, as the settings still hold it.
    OpenSettings();
    TowerMenu()->Close();
    EXPECT_EQ(Time::Scale(), 0) << "the settings are still open";
    EXPECT_FALSE(Manager().IsInFakeUI());
    Settings()->OnCloseUI.Raise();
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(UIManagerTest, EveryKindOfPanelCountsEvenWhileItsObjectIsHidden) {
  // The type must be registered before Make() reads its name in the scene.
  Register<ChooseRelicUI>();
  scene = Make(R"(
components: {UIManager: }
children:
  Cards: {active: false, components: {ChooseRelicUI: }}
  Shop: {components: {ShopUI: }}
  Popup: {components: {ShowDropObtainedUI: }}
  Settings: {components: {SettingsManager: }}
  Dismantle: {components: {ChooseDismantleWeaponUI: }}
)");
  RunFrames();
  // Each kind of panel has its own pair of events. The cards are on an inactive object, so the
  // search for them has to include those.
  const std::pair<Event<>*, Event<>*> panels[] = {
      {&FindOfType<ChooseRelicUI>(Inactive::Include)->OnOpenChooseUI,
       &FindOfType<ChooseRelicUI>(Inactive::Include)->OnCloseChooseUI},
      {&FindOfType<ShopUI>()->OnOpenShopUI, &FindOfType<ShopUI>()->OnCloseShopUI},
      {&FindOfType<ShowDropObtainedUI>()->OnOpenUI, &FindOfType<ShowDropObtainedUI>()->OnCloseUI},
      {&FindOfType<SettingsManager>()->OnOpenUI, &FindOfType<SettingsManager>()->OnCloseUI},
      {&FindOfType<ChooseDismantleWeaponUI>()->OnOpenUI,
       &FindOfType<ChooseDismantleWeaponUI>()->OnCloseUI},
  };
  // Every pair takes the count from 0 to 1 and back, so a kind that the manager does not listen to
  // fails at its own opening.
  for (const auto& [open, close] : panels) {
    open->Raise();
    EXPECT_TRUE(Manager().IsInUI());
    close->Raise();
    EXPECT_FALSE(Manager().IsInUI());
  }
}

TEST_F(UIManagerTest, APanelThatOpensAsTheSceneBeginsStaysCounted) {
  // The panel stands before the manager in the scene and opens in its Start(), so this opening may
  // come before the manager has started.
  scene = Make(R"(
children:
  Tutorial: {components: {TestPanel: {openOnStart: true}}}
  Input: {components: {UIManager: }}
)");
  RunFrames();
  EXPECT_TRUE(Manager().IsInUI());
  scene->Find("Tutorial")->GetComponent<TestPanel>()->Close();
  EXPECT_FALSE(Manager().IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UIManagerTest, AStrayCloseLeavesTheCountAtNothingAndASecondManagerGoes) {
  MakeScene("  Extra: {components: {UIManager: }}\n");
  RunFrames();
  EXPECT_EQ(FindAllOfType<UIManager>().size(), 1u);
  Panel()->Close();
  // If the count fell to -1 here, the next opening would bring it only to 0, and that panel would
  // not pause the game.
  EXPECT_EQ(Manager().nUIsOpen, 0);
  Panel()->Open();
  EXPECT_TRUE(Manager().IsInUI()) << "the next panel still counts";
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(UIManagerTest, TheSpeedStepsStopAtTheEndsAndPlayTheirFeedbackEveryTime) {
  MakeLevel();
  EXPECT_EQ(Texts(), "x0.5 x1 x1.5");
  // From 1 the clicks lead to 1.5 and then 2. At the top the faster text repeats the current
  // speed, as there is no further step. No frame runs between the clicks, and their feedback is
  // heard once.
  for (int i = 0; i < 2; ++i) Click("Faster");
  EXPECT_EQ(Texts(), "x1.5 x2 x2");
  EXPECT_THAT(Played(), ElementsAre("Faster"));
  Click("Faster");
  EXPECT_EQ(Time::Scale(), 2);
  EXPECT_EQ(Texts(), "x1.5 x2 x2");
  EXPECT_THAT(Played(), ElementsAre("Faster")) << "at the top step too";

  // Four clicks go down from 2 through 1.5, 1 and 0.5 to 0.2, and the fifth finds no lower step.
  for (int i = 0; i < 5; ++i) Click("Slower");
  EXPECT_EQ(Time::Scale(), 0.2f);
  EXPECT_EQ(Texts(), "x0.2 x0.2 x0.5");
  EXPECT_THAT(Played(), ElementsAre("Slower"));

  // The keys take the same steps as the buttons, 3 for faster and 1 for slower, with the same
  // feedback.
  hand.Press(Key::Digit3);
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_THAT(Played(), ElementsAre("Faster"));
  hand.Press(Key::Digit1);
  EXPECT_EQ(Time::Scale(), 0.2f);
  EXPECT_THAT(Played(), ElementsAre("Slower"));
}

TEST_F(UIManagerTest, ThePausedGameKeepsItsSpeedButTheTowerMenuAloneDoesNot) {
  MakeLevel();
  Panel()->Open();
  // While a real panel is open, button and key are both ignored: the speed, the texts and the
  // feedback stay untouched, and closing brings back 1.
  Click("Faster");
  hand.Press(Key::Digit3);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Texts(), "x0.5 x1 x1.5");
  EXPECT_THAT(Played(), IsEmpty());
  Panel()->Close();
  EXPECT_EQ(Time::Scale(), 1);

  TowerMenu()->Open();
  // The click alone takes 1 to 1.5. Had the key counted as well, the speed would be 2.
  Click("Faster");
  hand.Press(Key::Digit3);
  EXPECT_EQ(Time::Scale(), 1.5f) << "the button works, while the key is held back by the menu";
  TowerMenu()->Close();
  EXPECT_EQ(Time::Scale(), 1.5f);
}

}  // namespace
}  // namespace keepward
