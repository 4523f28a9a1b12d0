// What the event relics do to an enemy as its stacks reach 5, 15 and 20 and as critical hits find
// it.

#include "abilities/GlobalSkillsManager.h"
#include "abilities/data/StatusEffectSO.h"
#include "abilities/data/StatusEffectsListSO.h"
#include "abilities/relics/OnEventActivateRelicManager.h"
#include "abilities/relics/OnEventEffectsHandler.h"
#include "abilities/status/StatusEffectHandler.h"
#include "enemies/EnemyTest.h"
#include "engine/animation/FeedbackPlayer.h"
#include "support/TestSkillParts.h"

namespace keepward {
namespace {

using enum RelicEvent;
using enum StatusEffect;

// Gives an ogre stacks through Apply or hits through OnAttacked, with the relic manager's effects
// registered beforehand, and reads what the events did from its stats, its active events and the
// log of casts. Stats are compared with those noted in base before the first stack.
class StatusEffectRelicEventsTest : public EnemyTest {
 protected:
  StatusEffectRelicEventsTest() {
    Register<TestTargeting, TestEffect>();
    SkillPartsLog::Clear();
    Content().AddFile("tables/SkillsDB.csv",
                      "SkillId,SkillType,SkillSlot,Cooldown,Duration,Range,NUnits,StatMultiplier,"
                      "Size,Character\nSpawnRandom,Spawn,0,0,0,2,3,1,0.5,\n");
    Content().AddFile("definitions/TestSkills/TestSpawnRandom.yaml",
                      "{type: SkillSO, skillId: SpawnRandom, targetingStrategy: {type: "
                      "TestTargeting}, effectStrategies: [{type: TestEffect, name: SpawnRandom}]}");
    Content().AddFile("definitions/SkillsListSO.yaml",
                      "{type: SkillsListSO, list: [TestSpawnRandom]}");
    Make("components: {GlobalSkillsManager: {}}");
    manager = Make("components: {OnEventActivateRelicManager: {}}")
                  ->GetComponent<OnEventActivateRelicManager>();
  }

  /// An ogre, which has armour and hit points to spare, standing where it is put.
  Ref<EnemyAI> Ogre() {
    const auto ogre = Spawn("Ogre", {0, 0});
    RunFrames();
    return ogre;
  }
  static Ref<StatusEffectHandler> Stacks(const Ref<EnemyAI>& enemy) {
    return Part<StatusEffectHandler>(enemy);
  }
  static Ref<OnEventEffectsHandler> Events(const Ref<EnemyAI>& enemy) {
    return Part<OnEventEffectsHandler>(enemy);
  }
  static void Apply(const Ref<EnemyAI>& enemy, StatusEffect effect, int stacks) {
    Stacks(enemy)->ApplyStatusEffect(effect, stacks, true);
  }
  /// The stat over what the ogre has without any relic, after the frame that counts it again.
  float Share(const Ref<EnemyAI>& enemy, Stat stat) {
    RunFrames();
    // A ratio, so it suits stats whose base is not 0; HealResistance and ExtraDamageReceived are
    // compared by sums instead. NoteBase must have run first, as at() throws for a stat that was
    // not noted.
    return StatOf(enemy, stat) / base.at(stat);
  }
  // Has to run before the first stack is applied, or a penalty would become part of the base. A
  // second call overwrites the first enemy's numbers.
  void NoteBase(const Ref<EnemyAI>& enemy) {
    for (const Stat stat : {Stat::AttackSpeed, Stat::MovementSpeed, Stat::Armor, Stat::AttackPower,
                            Stat::HealResistance, Stat::ExtraDamageReceived}) {
      base[stat] = StatOf(enemy, stat);
    }
  }
  // A running total over all enemies since the constructor cleared the log, so a later check in a
  // test includes the earlier casts.
  static int Casts() {
    return static_cast<int>(std::ranges::count(SkillPartsLog::steps, "effect SpawnRandom"));
  }

  Ref<OnEventActivateRelicManager> manager;
  // Keyed by stat alone, so it describes one enemy at a time: the one last given to NoteBase.
  std::map<Stat, float> base;
};

// The count goes 1, 4, 5, 6, then back to 5 and up to 6. Rising to 5 sets the event off, but
// falling to 5 lifts it, so the same count can stand for either state, depending on the direction
// it was reached from.
TEST_F(StatusEffectRelicEventsTest, AFifthStackHalvesOnceAndLosingItsThresholdLiftsIt) {
  manager->AddEffect(Poison5, EventEffect::AttackSpeed);
  const auto ogre = Ogre();
  NoteBase(ogre);
  Apply(ogre, Poison, 1);
  // The first stack is a second older than the rest, so it runs out alone and takes the count from
  // 6 to 5 while the others last.
  RunSeconds(1);
  Apply(ogre, Poison, 3);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::AttackSpeed), 1);
  Apply(ogre, Poison, 1);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::AttackSpeed), 0.5f);
  Apply(ogre, Poison, 1);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::AttackSpeed), 0.5f) << "more stacks do not add to it";

  ASSERT_TRUE(RunUntil([&] { return Stacks(ogre)->GetStatusEffectStacks(Poison) == 5; }, 9))
      << "the first stack runs out";
  EXPECT_FLOAT_EQ(Share(ogre, Stat::AttackSpeed), 1) << "at its threshold it has fallen back";
  Apply(ogre, Poison, 1);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::AttackSpeed), 0.5f) << "the next stack gives it again";
}

// One application of 20 passes the thresholds 5, 15 and 20 together. The Freeze effect uses the
// stacks up, which in turn lifts the armour and attack penalties of the two lower events, and what
// remains is a hold of 5 s on movement and attack speed.
TEST_F(StatusEffectRelicEventsTest, TwentyFrozenStacksShatterIntoFiveSecondsOfStandingStill) {
  manager->AddEffect(Freeze5, EventEffect::Armor);
  manager->AddEffect(Freeze15, EventEffect::AttackDamage);
  manager->AddEffect(Freeze20, EventEffect::Freeze);
  const auto ogre = Ogre();
  NoteBase(ogre);
  // Fetched before the stacks are applied, so that the listener is in place for the first of the
  // plays that it counts.
  const auto burst = Stacks(ogre)->GetOrCreateFeedbackPlayer(
      Freeze, true,
      Content().Catalogue<StatusEffectsListSO>()->GetStatusEffectSO(Freeze)->OnMaxTicksRelicEffect,
      true);
  ASSERT_TRUE(burst);
  int plays = 0;
  burst->OnComplete.Subscribe(&listener, [&] { ++plays; });

  Apply(ogre, Freeze, 20);
  EXPECT_EQ(Stacks(ogre)->GetStatusEffectStacks(Freeze), 0);
  EXPECT_EQ(Share(ogre, Stat::AttackSpeed), 0);
  EXPECT_EQ(Share(ogre, Stat::MovementSpeed), 0);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::Armor), 1) << "losing the stacks lifted the lesser events";
  EXPECT_FLOAT_EQ(Share(ogre, Stat::AttackPower), 1);
  // Both forms mean that nothing is active: no entries at all, or entries whose effects have been
  // taken out.
  EXPECT_TRUE(Events(ogre)->GetActiveEvents().empty() ||
              std::ranges::all_of(Events(ogre)->GetActiveEvents(),
                                  [](const auto& entry) { return entry.second.empty(); }));
  RunSeconds(4.8f);
  EXPECT_EQ(Share(ogre, Stat::MovementSpeed), 0);
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::AttackSpeed), 1);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::MovementSpeed), 1);
  RunSeconds(0.5f);
  // Ten plays go with a hold of 5 s, one for each half second; the check at 5.7 s leaves the last
  // one time to complete.
  EXPECT_EQ(plays, 10);
  EXPECT_FALSE(burst->IsPlaying());
}

// Break holds the enemy in place as Freeze does, and for the same 5 s, but leaves its attack speed
// alone. The extra damage is an addition of 1 to the stat, so it is checked as a sum and not as a
// share.
TEST_F(StatusEffectRelicEventsTest, TwentyBrokenStacksHoldTheEnemyAndDoubleItsDamageTaken) {
  manager->AddEffect(Break20, EventEffect::Break);
  const auto ogre = Ogre();
  NoteBase(ogre);
  Apply(ogre, Break, 20);
  EXPECT_EQ(Stacks(ogre)->GetStatusEffectStacks(Break), 0);
  EXPECT_EQ(Share(ogre, Stat::MovementSpeed), 0);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::AttackSpeed), 1);
  EXPECT_FLOAT_EQ(StatOf(ogre, Stat::ExtraDamageReceived), base[Stat::ExtraDamageReceived] + 1);
  RunSeconds(5.2f);
  EXPECT_FLOAT_EQ(Share(ogre, Stat::MovementSpeed), 1);
  EXPECT_FLOAT_EQ(StatOf(ogre, Stat::ExtraDamageReceived), base[Stat::ExtraDamageReceived]);
}

// A threshold event passes the strength of its own stacks to the cast: 15 burn stacks give a
// BurnPower of 100 and no PoisonPower. A death by a critical hit has no stacks behind it, so all
// four powers are 0.
TEST_F(StatusEffectRelicEventsTest, EnemiesCastSpawnRandomWithThePowerOfTheirStacksOrNoneOnACrit) {
  manager->AddEffect(Burn15, EventEffect::SpawnRandom);
  manager->AddEffect(DieCrit, EventEffect::SpawnRandom);
  const auto burning = Ogre();
  Apply(burning, Burn, 15);
  // Stops the test when nothing was cast, because back() below needs at least one record.
  ASSERT_EQ(Casts(), 1);
  const auto record = SkillPartsLog::records.back();
  EXPECT_EQ(record->GetUser(), burning->GetObject());
  EXPECT_EQ(record->GetSkillMod(SkillMod::BurnPower), 100);
  EXPECT_EQ(record->GetSkillMod(SkillMod::PoisonPower), 0);
  EXPECT_EQ(Stacks(burning)->GetStatusEffectStacks(Burn), 0) << "the cast takes its stacks";

  const auto victim = Ogre();
  Part<EnemyTarget>(victim)->OnAttacked(10, true);
  EXPECT_EQ(Casts(), 1) << "a critical hit that it lives through is another event";
  // Health is read after the blow of 10, so this hit is exactly what the victim has left.
  Part<EnemyTarget>(victim)->OnAttacked(Health(victim), true);
  ASSERT_EQ(Casts(), 2) << "killed by a critical hit";
  Part<EnemyTarget>(victim)->OnAttacked(10, true);
  EXPECT_EQ(Casts(), 2) << "a critical blow on the fallen kills nobody";
  const auto dying = SkillPartsLog::records.back();
  EXPECT_EQ(dying->GetUser(), victim->GetObject());
  for (const SkillMod mod :
       {SkillMod::PoisonPower, SkillMod::BreakPower, SkillMod::BurnPower, SkillMod::FreezePower}) {
    EXPECT_EQ(dying->GetSkillMod(mod), 0) << EnumName(mod);
  }
}

// Stacks added by an event may set off the events of another effect, but not the one that is still
// at work, which is what keeps Poison5 and Burn5 from feeding each other without end.
TEST_F(StatusEffectRelicEventsTest, StacksThatTheirOwnEventsAddDoNotSetThemOffAgain) {
  manager->AddEffect(Poison5, EventEffect::StackPoison);
  manager->AddEffect(Poison5, EventEffect::StackBurn);
  manager->AddEffect(Burn5, EventEffect::StackPoison);
  manager->AddEffect(ReceiveCrit, EventEffect::StackFreeze);
  const auto ogre = Ogre();
  Apply(ogre, Burn, 4);
  Apply(ogre, Poison, 5);
  // Poison5 adds a poison stack, which finds Poison5 still at work, then a burn stack, whose Burn5
  // adds one more poison stack.
  EXPECT_EQ(Stacks(ogre)->GetStatusEffectStacks(Poison), 7);
  EXPECT_EQ(Stacks(ogre)->GetStatusEffectStacks(Burn), 5);
  Apply(ogre, Poison, 1);
  // The 7 stacks become 8 by the application, 9 by Poison5's own stack, and 10 because its burn
  // stack sets Burn5 off once more. An effect that adds stacks thus repeats with each new
  // application, unlike a stat penalty, which is held once.
  EXPECT_EQ(Stacks(ogre)->GetStatusEffectStacks(Poison), 10) << "a new application sets it off";

  Part<EnemyTarget>(ogre)->OnAttacked(1, true);
  EXPECT_EQ(Stacks(ogre)->GetStatusEffectStacks(Freeze), 1);
}

TEST_F(StatusEffectRelicEventsTest, StacksTriggeredAtOnceDealWhatTheyWouldStillTick) {
  manager->AddEffect(Poison20, EventEffect::TriggerAllStacks);
  const auto ogre = Ogre();
  // Part of the expected figure: the ticks keep their own rhythm from before the stacks arrive, so
  // another wait here may leave each stack a different number of ticks.
  RunSeconds(2);
  const int before = Health(ogre);
  Apply(ogre, Poison, 20);
  EXPECT_EQ(Stacks(ogre)->GetStatusEffectStacks(Poison), 0);
  // The last tick came 0.5 s ago, so each stack of 8 s had four ticks of 2 left.
  EXPECT_EQ(before - Health(ogre), 20 * 4 * 2);
}

// Ends the same ogre's life twice, first by a critical hit and then by Kill, each time with
// penalties from all kinds of events upon it. Its next life must start with the stats noted before
// the first stack.
TEST_F(StatusEffectRelicEventsTest, NoPenaltyOutlivesTheEnemysLifeHoweverItEnds) {
  manager->AddEffect(Poison5, EventEffect::Armor);
  manager->AddEffect(Burn5, EventEffect::HealResist);
  manager->AddEffect(Freeze20, EventEffect::Freeze);
  manager->AddEffect(Break20, EventEffect::Break);
  manager->AddEffect(DieCrit, EventEffect::AttackSpeed);
  const auto ogre = Ogre();
  NoteBase(ogre);
  for (const bool atTheCastle : {false, true}) {
    Apply(ogre, Poison, 5);
    Apply(ogre, Burn, 5);
    Apply(ogre, Freeze, 20);
    Apply(ogre, Break, 20);
    EXPECT_FLOAT_EQ(Share(ogre, Stat::Armor), 0.5f);
    EXPECT_FLOAT_EQ(StatOf(ogre, Stat::HealResistance), base[Stat::HealResistance] + 0.5f);
    if (atTheCastle) {
      ogre->Kill();
    } else {
      // DieCrit halves the attack speed of an enemy that is already dead, so its penalty is
      // recorded later than the others and has to be cleared as well.
      Part<EnemyTarget>(ogre)->OnAttacked(Health(ogre), true);
      EXPECT_TRUE(Events(ogre)->GetActiveEvents().contains(DieCrit)) << "recorded after the death";
    }
    // Only an inactive ogre can come out of the pool again; a spawn before that would give another
    // one.
    ASSERT_TRUE(RunUntil([&] { return !ogre->GetObject()->IsActiveSelf(); }, 5));

    const auto again = Spawn("Ogre", {0, 0});
    // With a different ogre the checks below would pass without showing anything about the one
    // that was penalised.
    ASSERT_EQ(again, ogre) << "out of the pool";
    RunFrames();
    for (const auto& [stat, value] : base) {
      EXPECT_FLOAT_EQ(StatOf(ogre, stat), value) << EnumName(stat) << " " << atTheCastle;
    }
    EXPECT_TRUE(Events(ogre)->GetActiveEvents().empty());
  }
}

TEST_F(StatusEffectRelicEventsTest, EachThresholdEventHoldsFromItsCountOfItsOwnEffectOnly) {
  // The hero's own effects, named for an enemy's event, act as HealResist does.
  struct Case {
    RelicEvent event;
    StatusEffect effect;
    // The test applies one stack less than this, then one more: for Break15, 14 stacks must not
    // set it off and the fifteenth must.
    int threshold;
    EventEffect registered;
  };
  // Each of these effects leaves the stacks where they are, so the event is still active when it
  // is looked up. One that uses them up, such as Freeze or SpawnRandom, would have ended its own
  // event by then.
  const Case cases[] = {
      {Poison5, Poison, 5, EventEffect::HealResist},
      {Poison15, Poison, 15, EventEffect::SkillCD},
      {Poison20, Poison, 20, EventEffect::HealResist},
      {Break5, Break, 5, EventEffect::HealResist},
      {Break15, Break, 15, EventEffect::HealResist},
      {Break20, Break, 20, EventEffect::AttackDamageBoost},
      {Burn5, Burn, 5, EventEffect::HealResist},
      {Burn15, Burn, 15, EventEffect::HealResist},
      {Burn20, Burn, 20, EventEffect::HealResist},
      {Freeze5, Freeze, 5, EventEffect::HealResist},
      {Freeze15, Freeze, 15, EventEffect::HealResist},
      {Freeze20, Freeze, 20, EventEffect::HealResist},
  };
  for (const Case& each : cases) manager->AddEffect(each.event, each.registered);
  for (const Case& each : cases) {
    const auto ogre = Ogre();
    NoteBase(ogre);
    const StatusEffect other = each.effect == Poison ? Burn : Poison;
    // With 20 stacks of another effect present, an event that counted stacks of any kind would
    // already hold at the first check.
    Apply(ogre, other, 20);
    Apply(ogre, each.effect, each.threshold - 1);
    EXPECT_FALSE(Events(ogre)->GetActiveEvents().contains(each.event)) << EnumName(each.event);
    Apply(ogre, each.effect, 1);
    EXPECT_THAT(Events(ogre)->GetActiveEvents().at(each.event), testing::Contains(each.registered))
        << EnumName(each.event);
    // Every threshold of the other effect holds too: three times HealResist's half.
    EXPECT_GT(StatOf(ogre, Stat::HealResistance), base[Stat::HealResistance] + 1.4f)
        << EnumName(each.event);
    ogre->Kill();
    RunFrames(2);
  }
}

// The two directions report a missing partner differently: an event that belongs to no status
// effect gives None, while an effect without threshold events, such as Taunt, gives an empty
// optional.
TEST_F(StatusEffectRelicEventsTest, EventNamesGiveTheirStatusEffect) {
  EXPECT_EQ(OnEventEffectsHandler::GetSEFromRelicEvent(Poison15), Poison);
  EXPECT_EQ(OnEventEffectsHandler::GetSEFromRelicEvent(Burn5), Burn);
  EXPECT_EQ(OnEventEffectsHandler::GetSEFromRelicEvent(Break20), Break);
  EXPECT_EQ(OnEventEffectsHandler::GetSEFromRelicEvent(DieCrit), None);
  EXPECT_EQ(OnEventEffectsHandler::GetSEFromRelicEvent(Combat10), None);
  EXPECT_EQ(OnEventEffectsHandler::GetRelicEventFromSE(Freeze, 15), Freeze15);
  EXPECT_EQ(OnEventEffectsHandler::GetRelicEventFromSE(Taunt, 5), std::nullopt);
}

}  // namespace
}  // namespace keepward
