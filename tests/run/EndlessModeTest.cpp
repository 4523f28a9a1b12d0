#include <unordered_set>

#include "enemies/waves/WaveTest.h"
#include "engine/ui/widgets/Button.h"
#include "input/InputTest.h"
#include "run/EndlessModeEnemyBuffs.h"
#include "run/EndlessModeManager.h"

namespace keepward {
namespace {

using testing::ElementsAre;

/// The game's offer over a paused level, with the panel counter, a stand-in for the run-end
/// screen and a hidden battle HUD.
class EndlessOfferTest : public InputTest {
 protected:
  EndlessOfferTest() {
    MakeScene(R"(  Offer: {extends: screens/EndlessOffer}
  RunEnd: {}
  Hud: {active: false}
  Endless:
    components:
      EndlessModeManager:
        panel: ../Offer/Screen
        continueButton: ../Offer/Screen/Panel/Buttons/Continue
        cancelButton: ../Offer/Screen/Panel/Buttons/Cancel
        turnOffUIs: [../RunEnd]
        battleUI: ../Hud
)");
    endless = EndlessModeManager::Instance;
    endless->OnOpenUI.Subscribe(&listener, [this] { events.push_back("open"); });
    endless->OnCloseUI.Subscribe(&listener, [this] { events.push_back("close"); });
  }

  void Offer() {
    endless->ShowEndlessModeStartUI([this] { events.push_back("declined"); });
    RunFrames();
  }

  Ref<EndlessModeManager> endless;
  std::vector<std::string> events;
};

TEST_F(EndlessOfferTest, TheOfferPausesAndCountsAsAPanelAndCancelRunsTheActionWithoutEndlessPlay) {
  EXPECT_FALSE(endless->IsOfferShown()) << "hidden until a won run offers it";
  Offer();
  // A second offer, as a screen opened twice would make, is still one panel.
  Offer();
  EXPECT_TRUE(endless->IsOfferShown());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(UIManager::Instance->IsInUI());

  hand.Click(endless->cancelButton->GetObject());
  EXPECT_THAT(events, ElementsAre("open", "declined", "close"));
  EXPECT_FALSE(endless->IsOfferShown());
  EXPECT_FALSE(endless->IsEndlessModeActive());
  EXPECT_FALSE(UIManager::Instance->IsInUI());
  EXPECT_TRUE(scene->Find("RunEnd")->IsActiveSelf()) << "declining leaves the run's end as it was";
}

TEST_F(EndlessOfferTest, ContinueStartsEndlessPlayBringsBackTheHudAndLetsTheGameRun) {
  Offer();
  hand.Click(endless->continueButton->GetObject());
  EXPECT_THAT(events, ElementsAre("open", "close")) << "the action of cancel does not run";
  EXPECT_TRUE(endless->IsEndlessModeActive());
  EXPECT_FALSE(endless->IsOfferShown());
  EXPECT_FALSE(UIManager::Instance->IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(scene->Find("RunEnd")->IsActiveSelf());
  EXPECT_TRUE(scene->Find("Hud")->IsActiveSelf());
}

TEST(EndlessModeDecay, TheWaitsFallEvenlyOverFiveMinutesAndStayAtTheirFloor) {
  const std::pair<float, float> cases[] = {{0, 1},   {150, 0.5f}, {299, 1 / 300.0f},
                                           {300, 0}, {1000, 0},   {-5, 1}};
  for (const auto& [seconds, factor] : cases) {
    EXPECT_NEAR(EndlessModeManager::TimeDecay5min(seconds), factor, 1e-6f) << seconds;
  }
}

/// A unit as it came out of the pool: when, and how far from its road's first waypoint.
struct Spawned {
  float at;
  int path;
  Vec2 offset;
};

/// Endless play on a map of two roads whose last wave of the act has one squad: two goblins, half
/// a second apart, and a second after the pair.
class EndlessSpawningTest : public WaveTest {
 protected:
  EndlessSpawningTest() {
    UseSquads({Squad("Pair", {{"Goblin", 2, 0.5f, 1}}, 2, {"Map5_8"})});
    MakeRun(2, {Lane(5, 0), Lane(7, 6)});
    Row(1, 2).NEnemiesMultiplier = 1;
    waves = MakeWaves(0.2f);
    // As the level left them: on this map, with no wave under way.
    waves->InitializeNewWavesMap();
    endless = Make("components: {EndlessModeManager: }")->GetComponent<EndlessModeManager>();
    RunFrames();
  }

  /// The units that have come out of the pool since the last look.
  std::vector<Spawned> Watch(float seconds) {
    std::vector<Spawned> found;
    const auto& paths = waves->GetPathsList();
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      RunFrames();
      for (const auto& unit : EnemyPoolManager::Instance->GetObject()->Children()) {
        const auto enemy = unit->GetComponent<EnemyAI>();
        if (!unit->IsActiveSelf() || !seen.insert(enemy).second) continue;
        const Vec2 start = enemy->GetWaypointsPath().front();
        const int path = Length(start - paths[0].front()) < 1 ? 0 : 1;
        found.push_back({Time::Now() - begun, path, start - paths[path].front()});
      }
    }
    return found;
  }
  static std::vector<float> TimesOn(const std::vector<Spawned>& units, int path) {
    std::vector<float> times;
    for (const Spawned& unit : units) {
      if (unit.path == path) times.push_back(unit.at);
    }
    return times;
  }

  Ref<WaveManager> waves;
  Ref<EndlessModeManager> endless;
  std::unordered_set<Ref<EnemyAI>> seen;
  float begun = 0;
};

TEST_F(EndlessSpawningTest, EveryRoadStartsItsFirstSquadOnTheRightAfterTwoSecondsThenAlternates) {
  begun = Time::Now();
  endless->StartEndlessMode();
  EXPECT_THAT(endless->_allLastWaveSquads, ElementsAre("Pair"));
  const std::vector<Spawned> units = Watch(5.6f);
  // Each enemy waits its authored wait and a tenth of a second: 2, 2.6, then the next pair 1.1 s
  // after the first pair's last.
  const std::vector<float> expected{2, 2.6f, 3.7f, 4.3f, 5.4f};
  for (const int path : {0, 1}) {
    SCOPED_TRACE(path);
    const std::vector<float> times = TimesOn(units, path);
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 2 * kFrame) << i;
  }
  const Vec2 right(0.2f);
  const Vec2 sides[] = {right, right, -right, -right, right};
  for (size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Length(units[i].offset - sides[i / 2]), 0, 1e-4f) << "pairs alternate sides";
  }
}

TEST_F(EndlessSpawningTest, ASquadStartedAfterFiveMinutesComesATenthOfASecondApart) {
  endless->StartEndlessMode();
  Watch(2.1f);
  // As if endless play had gone on for five minutes: the squad under way keeps its waits, the
  // next ones have only the floor.
  endless->startEndlessModeTime -= 300;
  begun = endless->startEndlessModeTime + 300;
  const std::vector<float> times = TimesOn(Watch(1.95f), 0);
  const std::vector<float> expected{0.6f, 1.7f, 1.8f, 1.9f, 2.0f};
  ASSERT_EQ(times.size(), expected.size());
  for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 2 * kFrame) << i;
}

TEST_F(EndlessSpawningTest, EveryKindOfEnemyIsStrongerOnlyWhileEndlessPlayLasts) {
  const auto kinds = Content().Catalogue<EnemyTypeListSO>()->enemySOlist;
  ASSERT_GT(kinds.size(), 20);
  for (const Ref<EnemyTypeSO>& kind : kinds) {
    SCOPED_TRACE(kind->enemyId);
    const Ref<EnemyAI> enemy = EnemyPoolManager::Instance->InstantiateNewEnemy(kind);
    EXPECT_TRUE(enemy->GetComponent<EndlessModeEnemyBuffs>()) << "its template lacks the buff";
  }
  const Ref<StatsSystem> goblin = Spawn("Goblin", Vec2(0))->GetComponent<StatsSystem>();
  const float hp = goblin->GetStat(Stat::HP);
  const float armour = goblin->GetStat(Stat::Armor);
  endless->isEndlessModeActive = true;
  for (const Stat stat : {Stat::HP, Stat::AttackPower, Stat::MovementSpeed}) {
    EXPECT_NEAR(goblin->GetPercentageModifier(stat), 0.5f, 1e-6f) << EnumName(stat);
  }
  EXPECT_NEAR(goblin->GetStat(Stat::HP), hp * 1.5f, 1e-3f);
  EXPECT_EQ(goblin->GetStat(Stat::Armor), armour) << "other stats stay";
  endless->isEndlessModeActive = false;
  EXPECT_EQ(goblin->GetStat(Stat::HP), hp);
}

}  // namespace
}  // namespace keepward
