// The mastery bar, its level-ups and their relics, and the main menu's panel that grants XP.

#include "abilities/data/RelicSO.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/scores/GrantXPDeleteFire.h"
#include "battle_ui/scores/MasteryLevelUI.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "run/scores/MasteryManager.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

class MasteryLevelUITest : public DeviceTest {
 protected:
  /// The main menu's grant panel with its bar, over a total of XP already stored.
  void Open(int storedXP) {
    Screen::SetSize({1280, 720});
    PreferenceStore::Set("TotalMasteryXP", storedXP);
    Make(R"(
children:
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  Mastery: {components: {MasteryManager: }}
  ItemObtained: {extends: screens/ItemObtained}
  Grant: {extends: screens/MasteryGrant}
  Tooltips: {extends: ui/Tooltips}
)");
    RunFrames();
    panel = GrantXPDeleteFire::Instance;
    bar = panel->masteryLevelUI;
  }
  /// Grants the XP and plays the bar to its rest, closing each relic's popup a second after it
  /// shows; notes which relics were shown, and the level that the bar showed meanwhile.
  std::vector<std::string> GrantAndWatch(int xp) {
    panel->GrantXP(xp, [this] { ++continued; });
    return Watch();
  }
  std::vector<std::string> Watch() {
    std::vector<std::string> shown;
    for (int second = 0; second < 30 && !bar->IsLevelUpCompleted(); ++second) {
      RunSeconds(1);
      const Ref<ShowDropObtainedUI> popup = ShowDropObtainedUI::Instance;
      if (!popup->IsShown()) continue;
      const Ref<RelicSO> relic = bar->RelicRewardOfLevel(bar->GetLevel());
      EXPECT_TRUE(relic && popup->dropImage->GetSprite() == relic->GetImage());
      EXPECT_EQ(bar->GetProgressBar()->Fill(), 1) << "the bar waits, full, for the popup";
      shown.push_back(relic ? relic->relicId : "?");
      // It takes keys a second after it opens.
      RunSeconds(1.1f);
      hand.Press(Key::Space);
      RunFrames();
    }
    // The bar's last stretch.
    RunSeconds(2);
    return shown;
  }
  std::string LevelShown() const { return bar->_levelText->GetText(); }

  Ref<GrantXPDeleteFire> panel;
  Ref<MasteryLevelUI> bar;
  int continued = 0;
  Hand hand;
};

TEST_F(MasteryLevelUITest, AGrantIsStoredAtOnceAndTheBarLevelsUpThroughEachRelicOfItsLevels) {
  Open(0);
  EXPECT_EQ(LevelShown(), "1");
  EXPECT_EQ(bar->GetProgressBar()->Fill(), 0);
  panel->GrantXP(1000, [] {});
  RunFrames(2);
  EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", 0), 1000) << "before the bar has shown any";
  EXPECT_EQ(Time::Scale(), 0);

  // 300 to level 2 and 350 to level 3; 350 of the 400 to level 4 are left.
  const std::vector<std::string> shown = Watch();
  EXPECT_EQ(shown, (std::vector<std::string>{bar->RelicRewardOfLevel(2)->relicId,
                                             bar->RelicRewardOfLevel(3)->relicId}));
  EXPECT_EQ(LevelShown(), "3");
  EXPECT_EQ(MasteryManager::Instance->GetMasteryLevel(), 3);
  EXPECT_FLOAT_EQ(bar->GetProgressBar()->Fill(), 0.875f);
  EXPECT_EQ(bar->_pctLevelText->GetText(), "88%");
  EXPECT_FALSE(bar->_pctLevelText->GetObject()->IsActiveSelf());
}

TEST_F(MasteryLevelUITest, AGrantOnALevelsMarkEndsOnAnEmptyBarAndNoneChangesNothing) {
  const struct {
    int stored;
    int granted;
    int level;
    float fill;
    size_t relicsShown;
  } cases[] = {{300, 350, 3, 0, 1}, {100, 0, 1, 1.0f / 3, 0}};
  for (const auto& each : cases) {
    Restart();
    Open(each.stored);
    const std::vector<std::string> shown = GrantAndWatch(each.granted);
    EXPECT_EQ(bar->GetLevel(), each.level) << each.stored;
    EXPECT_NEAR(bar->GetProgressBar()->Fill(), each.fill, 1e-4f);
    EXPECT_EQ(shown.size(), each.relicsShown);
    EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", 0), each.stored + each.granted);
  }
}

TEST_F(MasteryLevelUITest, TheMenuPanelsGrantsAddUpAndContinueIsTakenAtAnyTime) {
  Open(1000);
  panel->GrantXP(200, [this] { ++continued; });
  RunFrames(2);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(Time::Scale(), 0);
  panel->Continue();
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", 0), 1200);
  // A second grant while the first is still being shown adds to the same total.
  panel->GrantXP(300, [] {});
  RunFrames(2);
  EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", 0), 1500);
  // The level-up that the first left under way goes on: 1,050 XP to level 4, 450 to level 5.
  EXPECT_EQ(Watch().size(), 2u);
  EXPECT_EQ(bar->GetLevel(), 5);
  EXPECT_EQ(bar->GetProgressBar()->Fill(), 0);
}

}  // namespace
}  // namespace keepward
