// Enemies that cast by themselves, and the casts of relic events.

#include "abilities/EnemySkillsStore.h"
#include "abilities/GlobalSkillsManager.h"
#include "abilities/SkillTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

// Every skill here is built from test parts that write to SkillPartsLog, and each effect is named
// after its skill. The log therefore tells which skill was cast and in what order, with no need to
// look at the battle.
class SkillCastersTest : public SkillTest {
 protected:
  SkillCastersTest() {
    // The fourth column is the cooldown. A, B and C take 100 seconds, so each can go off only once
    // in a test of some 20 seconds, while Quick takes 4.
    SetSkillRows(
        "A,SkillShot,1,100,0,2,3,1,0.5,\nB,SkillShot,1,100,0,2,3,1,0.5,\n"
        "C,SkillShot,1,100,0,2,3,1,0.5,\nQuick,SkillShot,1,4,0,2,3,1,0.5,\n");
    for (const char* id : {"A", "B", "C", "Quick"}) {
      // The doubled braces come out of fmt::format as single ones. The definition of Miss below is
      // not formatted, so its braces are written once.
      Skill(id, fmt::format("targetingStrategy: {{type: TestTargeting}}, effectStrategies: "
                            "[{{type: TestEffect, name: {}}}]",
                            id));
    }
    Skill("Miss",
          "targetingStrategy: {type: TestTargeting, cancel: true}, effectStrategies: "
          "[{type: TestEffect, name: Miss}]");
  }

  /// An enemy whose slots hold these skills, the store added once they are set.
  TestUnit Enemy(const std::vector<std::string_view>& skills) {
    const TestUnit unit = Caster(StatusEffectSource::Enemy, static_cast<int>(skills.size()));
    for (size_t i = 0; i < skills.size(); ++i) {
      // Slots are named from 1 and the list counts from 0, so skills[0] goes into Slot1.
      const auto slot = Slot(unit, static_cast<int>(i) + 1);
      slot->_isAutoCast = true;
      slot->SetUpSkill(Content().Find<SkillSO>(skills[i]));
    }
    unit.object->AddComponent<EnemySkillsStore>();
    return unit;
  }
  /// The effects started from `from` on.
  static std::vector<std::string> Effects(size_t from = 0) {
    std::vector<std::string> effects;
    for (size_t i = from; i < SkillPartsLog::steps.size(); ++i) {
      if (SkillPartsLog::steps[i].starts_with("effect ")) {
        // The prefix is 7 characters long, so "effect Quick" becomes "Quick"; the "target" steps
        // are passed over.
        effects.push_back(SkillPartsLog::steps[i].substr(7));
      }
    }
    return effects;
  }
};

TEST_F(SkillCastersTest, EachSkillWaitsItsInitialDelayThenCastsAtTheEndOfEachCooldown) {
  Enemy({"A", "B", "C"});
  // The checks fall at 4.9, 5.1, 10.1 and 15.1 seconds, just around the delays of 5, 10 and 15
  // that three skills get when none are given.
  RunSeconds(4.9f);
  EXPECT_TRUE(Effects().empty());
  RunSeconds(0.2f);
  EXPECT_THAT(Effects(), ElementsAre("A"));
  RunSeconds(5);
  EXPECT_THAT(Effects(), ElementsAre("A", "B"));
  RunSeconds(5);
  EXPECT_THAT(Effects(), ElementsAre("A", "B", "C"));

  // The first enemy stays in the scene, but its 100-second cooldowns cannot end in the next 5.1
  // seconds, so the cleared log receives casts of the second enemy only.
  SkillPartsLog::Clear();
  const TestUnit twice = Enemy({"Quick", "Quick"});
  RunSeconds(5.1f);
  EXPECT_THAT(Effects(), ElementsAre("Quick"));
  // The cast comes at 5 seconds and starts a cooldown of 4 / 2 = 2. At 5.1 seconds about 1.9 is
  // left, which the tolerance of 0.15 lets through.
  EXPECT_NEAR(Cooldowns(twice)->GetTimeRemaining(Content().Find<SkillSO>("Quick")), 2, 0.15f)
      << "one slot casts it, with half the cooldown";
}

TEST_F(SkillCastersTest, MissingInitialDelaysFollowTheFirstFiveSecondsApart) {
  const auto store = Enemy({"A", "B", "C"}).Get<EnemySkillsStore>();
  // Three slots need three delays. A lone 3 is continued by 3 + 5 = 8 and 8 + 5 = 13, while a list
  // longer than the slots is kept whole, with its fourth value.
  for (const auto& [given, expected] :
       std::vector<std::pair<std::vector<float>, std::vector<float>>>{
           {{}, {5, 10, 15}}, {{3}, {3, 8, 13}}, {{2, 4, 6, 8}, {2, 4, 6, 8}}}) {
    store->_initialCooldowns = given;
    store->PrepareInitialCooldowns();
    EXPECT_EQ(store->_initialCooldowns, expected) << given.size() << " delays given";
  }
}

TEST_F(SkillCastersTest, ACastThatFindsNothingIsTriedAgainEverySecond) {
  Enemy({"Miss"});
  RunSeconds(5.1f);
  // Miss logs "target" for each search, even though the search then cancels, so counting that step
  // counts the tries.
  const auto tries = [] { return std::ranges::count(SkillPartsLog::steps, "target"); };
  EXPECT_EQ(tries(), 1);
  // The clock now stands at 8.1 seconds, after tries at about 5, 6, 7 and 8.
  RunSeconds(3);
  EXPECT_EQ(tries(), 4);
  EXPECT_TRUE(Effects().empty());
}

TEST_F(SkillCastersTest, AUnitBackFromThePoolWaitsItsDelayAndCastsAgain) {
  Skill("Long",
        "targetingStrategy: {type: TestTargeting}, effectStrategies: [{type: TestEffect, "
        "name: Long, seconds: 3}]");
  const TestUnit unit = Enemy({"Long"});
  // The effect lasts from 5 to 8 seconds, so switching the unit off at 6 lands in the middle of
  // the cast.
  RunSeconds(6);
  ASSERT_THAT(Effects(), ElementsAre("Long"));
  unit.object->SetActive(false);
  SkillPartsLog::Clear();
  unit.object->SetActive(true);
  RunSeconds(4.8f);
  EXPECT_TRUE(SkillPartsLog::steps.empty())
      << "the cast was cut off before its cooldown began, and the delay begins anew";
  RunSeconds(0.4f);
  EXPECT_THAT(Effects(), ElementsAre("Long"));
}

TEST_F(SkillCastersTest, AnEventCastTakesTheHerosUpgradesAndRunsItsEffectsWhateverItFound) {
  const TestUnit hero = Caster(StatusEffectSource::Hero, 0, "SkillUpgradesCollection: ");
  // Use below is given only the enemy as the user, so the hero whose upgrades count has to be told
  // apart in the scene, here by his tag.
  hero.object->SetTag("Player");
  hero.Get<SkillUpgradesCollection>()->AddSkillModRelic("Miss", SkillMod::PoisonPower, 20);
  hero.Get<SkillUpgradesCollection>()->AddSkillStatRelic("Miss", SkillStat::Range, 1);
  const auto manager =
      Make("{components: {GlobalSkillsManager: }}")->GetComponent<GlobalSkillsManager>();
  EXPECT_EQ(GlobalSkillsManager::Instance, manager);
  const TestUnit enemy = TestUnit::Enemy();
  EXPECT_TRUE(manager->Use(Content().Find<SkillSO>("Miss"), enemy.object, std::nullopt,
                           {{SkillMod::PoisonPower, 100}}));
  ASSERT_THAT(Effects(), ElementsAre("Miss")) << "though its targeting found nothing";
  const auto record = SkillPartsLog::records.back();
  // The 100 handed to Use and the 20 from the hero's relic are added together.
  EXPECT_EQ(record->GetSkillMod(SkillMod::PoisonPower), 120);
  // Miss has no row in the table, so its range starts at 0 and the relic's 1 is all of it.
  EXPECT_FLOAT_EQ(record->GetSkillStat(SkillStat::Range), 1);
  EXPECT_TRUE(record->ShouldUseQuickCast());
  EXPECT_EQ(record->GetUser(), enemy.object);
}

}  // namespace
}  // namespace keepward
