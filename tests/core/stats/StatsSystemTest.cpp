/*
 * Checks how StatsSystem builds a stat from its base, level and modifiers, and how levels are
 * gained, saved and restored. Modifiers are looked up on the object when a stat is read, so adding
 * or destroying a component is enough to change the result. Level changes are followed through two
 * events that Record writes into one list, which also fixes their order. The small types below
 * replace real modifiers, definitions and choice screens with ones whose answers are plain to see.
 */
#include "battle_ui/choices/ChooseSkillUI.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "core/stats/StatModifiers.h"
#include "enemies/WaveManager.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

// Gives the same gain for whatever stat is asked, so one component can exercise every stat with
// known numbers.
class FlatModifier final : public Component, public IStatsModifier {
 public:
  FlatModifier(float additive, float percentage) : additive(additive), percentage(percentage) {}
  float GetAdditiveModifiers(Stat) const override { return additive; }
  float GetPercentageModifiers(Stat) const override { return percentage; }

 private:
  float additive;
  float percentage;
};

// A base of ten times the level for any stat, so an expected value shows directly which level was
// read.
class StatsPerLevel final : public Definition, public IBaseStatsHolder {
 public:
  float GetBaseStat(Stat, int level) const override { return level * 10; }
  int GetBaseStatNLevels(Stat) const override { return 30; }
};

// Stands in for a choice screen and counts its openings. Overriding InitialiseChooseUI keeps the
// real screen from being built, so no offers are needed.
template <class Screen>
class CountedScreen final : public Screen {
 public:
  void InitialiseChooseUI(const std::optional<ChooseUI::Offers>&) override { ++timesOpened; }
  int timesOpened = 0;
};

class StatsSystemTest : public WorldTest {
 protected:
  // Both events go into one list so that their order can be checked as well as their number. The
  // listener is the fixture's, so the list may be shared by several units.
  void Record(const TestUnit& unit) {
    unit.stats->OnStatChanged.Subscribe(&listener, [this] { events.push_back("changed"); });
    unit.stats->OnLevelUp.Subscribe(&listener, [this] { events.push_back("level"); });
  }

  std::vector<std::string> events;
};

TEST_F(StatsSystemTest, CountsTheModifiersThatAreOnTheObjectNow) {
  const auto unit = TestUnit::Hero({{Stat::Armor, 10}});
  const auto first = unit.object->AddComponent<FlatModifier>(2, 0.25f);
  // (10 + 2) x 1.25 = 15.
  EXPECT_EQ(unit.stats->GetStat(Stat::Armor), 15);

  unit.object->AddComponent<FlatModifier>(4, 0.25f);
  // Gains are summed across components before they are applied: (10 + 2 + 4) x (1 + 0.25 + 0.25) =
  // 24. The two calls below put their extra amount into the same sums: 20 x 1.5 = 30 and 16 x 2 =
  // 32.
  EXPECT_EQ(unit.stats->GetStat(Stat::Armor), 24);
  EXPECT_EQ(unit.stats->GetStatWithAdditive(Stat::Armor, 4), 30);
  EXPECT_EQ(unit.stats->GetStatWithPercentage(Stat::Armor, 0.5f), 32);

  Destroy(first);
  // The destroyed component is gone once frames have run, and (10 + 4) x 1.25 = 17.5 shows that
  // nothing of it was kept.
  RunFrames();
  EXPECT_EQ(unit.stats->GetStat(Stat::Armor), 17.5f);

  const auto deaf = TestUnit::Hero({}, Vec2(0), "StatsSystem: {shouldUseModifiers: false}");
  deaf.object->AddComponent<FlatModifier>(2, 0.25f);
  EXPECT_EQ(deaf.stats->GetStat(Stat::HP), 100);
}

TEST_F(StatsSystemTest, OnlySpeedsAndRespawnTimeHaveFloors) {
  const auto stats = Make("components: {StatsSystem: }")->GetComponent<StatsSystem>();
  EXPECT_EQ(stats->GetStat(Stat::HP), 0);
  // Without any base stats a value is 0, but the respawn time never reads below 1.
  EXPECT_EQ(stats->GetStat(Stat::RespawnTime), 1);

  // Turns every raw value into (0 + 3) x (1 - 2) = -3, which shows which stats are held at a floor
  // and which, like Armor, may go negative.
  stats->GetObject()->AddComponent<FlatModifier>(3, -2);
  EXPECT_EQ(stats->GetStat(Stat::AttackSpeed), 0);
  EXPECT_EQ(stats->GetStat(Stat::MovementSpeed), 0);
  EXPECT_EQ(stats->GetStat(Stat::RespawnTime), 1);
  EXPECT_EQ(stats->GetStat(Stat::Armor), -3);
  // The variants that take an extra gain skip the floors, so their callers have to expect a
  // negative speed.
  EXPECT_EQ(stats->GetStatWithAdditive(Stat::AttackSpeed, 0), -3);
  // Negative zero compares equal to zero, so a plain comparison would let it through. Dividing by
  // it gives minus infinity, and the test makes sure that the floor returns a positive zero.
  EXPECT_GT(1 / StatsSystem::GetCapedStat(-0.0f, Stat::AttackSpeed), 0);
}

TEST_F(StatsSystemTest, ReadsADefinitionAtItsLevelAndRejectsOneWithoutStats) {
  Register<StatsPerLevel>();
  const auto stats =
      Make("components: {StatsSystem: {startingLevel: 3, _baseStatsSO: {type: StatsPerLevel}}}")
          ->GetComponent<StatsSystem>();
  EXPECT_EQ(stats->GetStat(Stat::HP), 30);
  // Experience is read at the level passed in, 7 x 10, and not at the current level of 3.
  EXPECT_EQ(stats->GetExpToLvlUp(7), 70);
  EXPECT_EQ(stats->GetNLevels(Stat::HP), 30);

  // The expected error is announced before the object is made. MasterDB is a definition, but it
  // does not provide base stats.
  ExpectError("holds no base stats");
  Make("components: {StatsSystem: {_baseStatsSO: MasterDB}}");
}

TEST_F(StatsSystemTest, ExperienceRaisesTheLevelOnceAndNeverLowersIt) {
  const auto hero = TestUnit::Hero({}, Vec2(0), "TestBaseStats: {perLevel: {HP: 20}}");
  hero.health->Damage(50);
  Record(hero);

  // The level jumps from 1 to 4 in one call and still raises each event once, with the stat change
  // before the level-up.
  hero.stats->UpdateLevelData(4, 80, 5);
  // A lower level is ignored and raises no event, yet the two experience figures of the same call
  // are taken over.
  hero.stats->UpdateLevelData(2, 40, 7);
  EXPECT_THAT(events, ElementsAre("changed", "level"));
  EXPECT_EQ(hero.stats->CurrentLevel, 4);
  EXPECT_EQ(hero.stats->ExpToNextLevel, 40);
  EXPECT_EQ(hero.stats->CurrentLevelExp, 7);
  // Health keeps its share of the maximum: 50 of 100 becomes 80 of 160, as three levels add 20
  // each.
  EXPECT_EQ(hero.Health(), 80);
}

TEST_F(StatsSystemTest, TheLevelUpAfterAWaveOpensThatWavesChoiceAFrameLater) {
  const auto managers = Make("components: {RunManager: , WaveManager: }");
  const auto skills = managers->AddComponent<CountedScreen<ChooseSkillUI>>();
  const auto upgrades = managers->AddComponent<CountedScreen<ChooseSkillUpgradeUI>>();
  const auto hero = TestUnit::Hero({}, Vec2(0), "PlayerController: {}");
  // Makes wave 5 of the last case the final one of its map.
  WaveManager::Instance->totalWavesNumber = 5;

  // Skills are offered after the first wave of maps 1 and 2, an upgrade after the last wave of map
  // 4, and nothing in the two cases between. The hero levels up in all five, hence level 6 at the
  // end.
  const struct {
    int map, wave, skills, upgrades;
  } cases[] = {{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 0, 0}, {1, 3, 0, 0}, {4, 5, 0, 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("map {}, wave {}", each.map, each.wave));
    RunManager::Instance->MapN = each.map;
    WaveManager::Instance->WaveNumber = each.wave;
    skills->timesOpened = upgrades->timesOpened = 0;

    // The routine runs up to its first wait inside StartRoutine, so the pending flag is already
    // set here while the screen opens only when a later frame resumes it.
    RunManager::Instance->StartRoutine(hero.stats->LevelUpRoutine());
    EXPECT_TRUE(hero.stats->IsPendingLevelup);
    EXPECT_EQ(skills->timesOpened + upgrades->timesOpened, 0);
    RunFrames();
    EXPECT_FALSE(hero.stats->IsPendingLevelup);
    EXPECT_EQ(skills->timesOpened, each.skills);
    EXPECT_EQ(upgrades->timesOpened, each.upgrades);
  }
  EXPECT_EQ(hero.stats->CurrentLevel, 6);

  // Stopping the routine while it waits has to clear the flag too; nothing would resume it to do
  // so, and the hero would stay pending.
  RunManager::Instance->StartRoutine(hero.stats->LevelUpRoutine()).Stop();
  EXPECT_FALSE(hero.stats->IsPendingLevelup);
}

TEST_F(StatsSystemTest, TheLevelIsRestoredWithoutALevelUp) {
  const auto saved = TestUnit::Hero();
  saved.stats->ManualSetUpCurrentLevel(7);
  saved.stats->SaveState("hero");
  EXPECT_EQ(SaveStore::Load<int>("hero_currentLevel"), 7);

  const auto restored = TestUnit::Hero();
  Record(restored);
  restored.stats->LoadState("hero");
  // A name that was never saved leaves the level at 7. Both loads announce a stat change, and
  // neither counts as a level-up.
  restored.stats->LoadState("nobody");
  EXPECT_EQ(restored.stats->CurrentLevel, 7);
  EXPECT_THAT(events, ElementsAre("changed", "changed"));
}

}  // namespace
}  // namespace keepward
