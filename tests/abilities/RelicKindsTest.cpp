// The game's relics on the game's hero, towers and summons: what each kind does to the units it
// is handed, as the relics collection hands them round.

#include "abilities/RelicsCollection.h"
#include "abilities/SkillUpgradesCollection.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/relics/OnEventActivateRelicManager.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/stats/TargetSEStatMods.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "defenders/HeroTest.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/SummonSO.h"
#include "defenders/summons/AutoDestroyInTime.h"
#include "defenders/summons/SaveSummonsVFX.h"
#include "defenders/summons/SummonPoolManager.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/content/LocalizationTables.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture sets up a small game: a run, a map with four building plots, the managers that hold
// towers, relics and summons, and the hero. A test takes its units from Build and Summon, hands
// out relics by id with Obtain, and compares stats read through StatOf before and after.
class RelicKindsTest : public HeroTest {
 protected:
  // The index is the plot number that Build takes, 0 to 3. The positions must match nodes A to D
  // in the scene below, because a node is looked up by its position and not by its name.
  static constexpr Vec2 kPlots[] = {{-6, 4}, {-3, 4}, {0, 4}, {3, 4}};

  RelicKindsTest() {
    level = Make(R"(
children:
  Run: {components: {RunManager: {Act: 1, maps: [../Map]}, CurrenciesManager: {}}}
  Map:
    children:
      BuildingNodes:
        children:
          A: {extends: buildings/BuildingNode, position: [-6, 4]}
          B: {extends: buildings/BuildingNode, position: [-3, 4]}
          C: {extends: buildings/BuildingNode, position: [0, 4]}
          D: {extends: buildings/BuildingNode, position: [3, 4]}
  Buildings:
    components: {BuildingsMaster: {}, StatsSystem: {}, StatModifiers: {}, TargetSpecialStatsManager: {}}
  Relics: {components: {GlobalSpecialStatsManager: {}, OnEventActivateRelicManager: {}}}
  Summons:
    components: {SummonPoolManager: {summons: [summons/Barbarian, summons/Valkyrie]}, SaveSummonsVFX: {}}
)");
    MakeHero();
    RunFrames();
    // The nodes are tracked once the scene has run its frames and before a test calls Build, which
    // asks the master for a node by position.
    BuildingsMaster::Instance->TrackAllBuildingNodes();
    pool = SummonPoolManager::Instance;
    // The pool fills through a routine, so frames have to run after it starts and before Summon
    // asks for a unit.
    pool->StartRoutine(pool->InitializeScene());
    RunFrames();
    relics = hero->GetComponent<RelicsCollection>();
  }

  // Looks the relic up in the game's own list and obtains it through the relic itself, as play
  // would. ASSERT_TRUE leaves just this helper: an unknown id fails the test with its name, but
  // the lines after the call still run.
  static void Obtain(std::string_view id) {
    const auto relic = Content().Catalogue<RelicsListSO>()->GetRelicSOById(id);
    ASSERT_TRUE(relic) << id;
    relic->Obtain();
  }
  // Places a tower of the named type on a plot and runs frames before fetching it, so the returned
  // object can be read at once. The plot number is not checked, and each test uses a plot for one
  // tower.
  Ref<SceneObject> Build(int plot, std::string_view type) {
    BuildingsMaster::Instance->BuildNew(
        kPlots[plot], Content().Catalogue<BuildingTypeListSO>()->GetBuildingTypeSOById(type), true);
    RunFrames();
    return BuildingsMaster::Instance->GetBuildingNode(kPlots[plot])->GetTowerTransform();
  }
  // Takes a unit from the pool and gives it round base stats, 10 power and 100 HP, so that a
  // percentage can be read straight off the result: +25 % makes 12.5. The stats are added after
  // InitializeSummon and take effect with UpdateStats. The 60-second delay keeps the unit from
  // expiring during a test that runs just a few frames.
  Ref<SceneObject> Summon(std::string_view kind, Vec2 at) {
    const auto unit = pool->GetSummon(Content().Find<SummonSO>(kind), at);
    unit->GetComponent<SummonStatModifiers>()->InitializeSummon();
    unit->GetComponent<SummonStatModifiers>()->ApplyAdditiveStatsSummons(Stat::AttackPower, 10);
    unit->GetComponent<SummonStatModifiers>()->ApplyAdditiveStatsSummons(Stat::HP, 100);
    unit->GetComponent<SummonStatModifiers>()->UpdateStats();
    unit->GetComponent<AutoDestroyInTime>()->SetDestroyDelay(60);
    RunFrames();
    return unit;
  }
  // Reads the stat as it stands now, with the modifiers in force, so a value kept from an earlier
  // call serves as a baseline. The unit must carry a StatsSystem.
  static float StatOf(const Ref<SceneObject>& unit, Stat stat) {
    return unit->GetComponent<StatsSystem>()->GetStat(stat);
  }

  Ref<SceneObject> level;
  Ref<SummonPoolManager> pool;
  Ref<RelicsCollection> relics;
};

TEST_F(RelicKindsTest, StatRelicsReachOnlyTheUnitsThatTheirRowsName) {
  const auto archers = Build(0, "ArcherTower");
  const auto mage = Build(1, "MageTower");
  const auto barbarian = Summon("Barbarian", {2, 0});
  // The baselines are taken before the first relic, so the checks hold whatever base numbers the
  // game data gives the hero and the towers.
  const float heroHP = StatOf(hero, Stat::HP);
  const float heroPower = StatOf(hero, Stat::AttackPower);
  const float mageRange = StatOf(mage, Stat::AttackRangeRadius);
  const float magePower = StatOf(mage, Stat::AttackPower);
  const float archersRange = StatOf(archers, Stat::AttackRangeRadius);

  Obtain("TowMageFocus");   // mage towers: +0.5 reach, +10 % power
  Obtain("HeroIronHeart");  // the hero: +60 HP
  Obtain("SumWarHorn");     // summons: +25 % power, +20 % HP
  // The stats are read after some frames, which gives the relics time to reach units that already
  // stand.
  RunFrames();
  EXPECT_FLOAT_EQ(StatOf(mage, Stat::AttackRangeRadius), mageRange + 0.5f);
  EXPECT_FLOAT_EQ(StatOf(mage, Stat::AttackPower), magePower * 1.1f);
  EXPECT_EQ(StatOf(archers, Stat::AttackRangeRadius), archersRange) << "not a mage tower";
  EXPECT_EQ(StatOf(hero, Stat::HP), heroHP + 60);
  EXPECT_EQ(StatOf(hero, Stat::AttackPower), heroPower) << "the horn is for summons";
  // Summon gave 10 power, and 10 * 1.25 = 12.5.
  EXPECT_FLOAT_EQ(StatOf(barbarian, Stat::AttackPower), 12.5f);
  // 100 * 1.2 = 120. Had the hero's flat 60 reached the summon too, the result would be 180 or
  // 192, depending on the order of adding and scaling.
  EXPECT_FLOAT_EQ(StatOf(barbarian, Stat::HP), 120) << "the heart is the hero's alone";

  const auto later = Build(2, "MageTower");
  // The first mage tower's reach from before the relic serves as the base here, since both towers
  // are of one type and start equal.
  EXPECT_FLOAT_EQ(StatOf(later, Stat::AttackRangeRadius), mageRange + 0.5f)
      << "a tower built later gets it too";
  const auto valkyrie = Summon("Valkyrie", {3, 0});
  EXPECT_FLOAT_EQ(StatOf(valkyrie, Stat::AttackPower), 12.5f) << "and so does a summon cast later";

  // The horn's aura goes to every summon skill's summons, the brew's size to the barbarians'.
  const auto looks = FindOfType<SaveSummonsVFX>();
  // One entry per list shows both that the aura arrived and that it was not added twice.
  // SpawnRandom has a list of its own and so needs its own entry.
  for (const char* skill : {"SpawnBarbarian", "SpawnValkyrie", "SpawnRandom"}) {
    EXPECT_EQ(looks->GetVFXList(skill).size(), 1u) << skill;
  }
  Obtain("SumGiantsBrew");
  // The scale is an amount on top of the normal size, so 0.2 means a fifth larger and 0 means
  // unchanged.
  EXPECT_FLOAT_EQ(looks->GetSummonScale("SpawnBarbarian"), 0.2f);
  EXPECT_EQ(looks->GetSummonScale("SpawnValkyrie"), 0);
}

TEST_F(RelicKindsTest, ReferenceAndCounterRelicsFollowTheHeroAndTheTowersStanding) {
  const auto archers = Build(0, "ArcherTower");
  const float power = StatOf(archers, Stat::AttackPower);
  Obtain("TowAPFromHeroAP");  // towers: a tenth of the hero's power
  RunFrames();
  // The expected value uses the hero's power as read at this moment, so the same formula serves
  // again after the drum has raised it.
  EXPECT_FLOAT_EQ(StatOf(archers, Stat::AttackPower),
                  power + 0.1f * StatOf(hero, Stat::AttackPower));
  Obtain("HeroWarDrum");  // the hero: +20 % power
  RunFrames();
  // With H as the hero's power before the drum, the tower's share goes from 0.1 * H to 0.12 * H. A
  // share fixed when the relic was obtained would fail here.
  EXPECT_FLOAT_EQ(StatOf(archers, Stat::AttackPower),
                  power + 0.1f * StatOf(hero, Stat::AttackPower))
      << "it follows the hero's power as it grows";

  // This new baseline already contains the hero's share, so the checks below see just what the
  // tower count changes.
  const float withHero = StatOf(archers, Stat::AttackPower);
  Obtain("TowAPUnderTH");  // +30 % power while 3 towers or fewer stand
  RunFrames();
  // The bound is 1.2 and not an exact 1.3, so the check does not settle whether the hero's share
  // is scaled along with the tower's own power.
  EXPECT_GT(StatOf(archers, Stat::AttackPower), withHero * 1.2f);
  Build(1, "ArcherTower");
  // A mortar, and below a mage tower, count as well: the relic looks at how many towers stand,
  // whatever their type.
  Build(2, "Mortar");
  EXPECT_GT(StatOf(archers, Stat::AttackPower), withHero * 1.2f) << "three towers";
  Build(3, "MageTower");
  // The bonus has to go completely, back to the exact baseline, when the count passes from 3 to 4.
  EXPECT_FLOAT_EQ(StatOf(archers, Stat::AttackPower), withHero) << "a fourth ends it";
}

TEST_F(RelicKindsTest, SpecialStatsAreSetOnTheRunOrOnTheirUnitAndEventsAreRegisteredBySide) {
  const auto archers = Build(0, "ArcherTower");
  const auto mage = Build(1, "MageTower");
  Obtain("LoadedDice");  // rerolls: half price
  // The second copy tells setting from adding: two halves added would give 1, a full discount,
  // while setting leaves 0.5.
  Obtain("LoadedDice");
  EXPECT_EQ(GlobalSpecialStatsManager::Instance->GetSpecialStatValue(SpecialStat::RerollDiscount),
            0.5f)
      << "set, not added";
  Obtain("HeroOnHitPoison");
  Obtain("TowEagleEye");  // archer towers only
  EXPECT_TRUE(
      hero->GetComponent<TargetSpecialStatsManager>()->ShouldApplyOnHitSE(StatusEffect::Poison));
  EXPECT_FALSE(
      hero->GetComponent<TargetSpecialStatsManager>()->ShouldApplyOnHitSE(StatusEffect::Burn));
  // This switch sits on the tower and not on the run, so the two towers can answer differently at
  // the same moment.
  EXPECT_TRUE(archers->GetComponent<TargetSpecialStatsManager>()->ShouldApplyDistanceMod());
  EXPECT_FALSE(mage->GetComponent<TargetSpecialStatsManager>()->ShouldApplyDistanceMod());

  const auto events = OnEventActivateRelicManager::Instance;
  Obtain("OnPoison5Armor");
  // Event effects are kept in a list, unlike the discount above, so a second copy adds a second
  // entry.
  Obtain("OnPoison5Armor");
  Obtain("TimeKeeper");
  Obtain("OnHeroCritCD");
  EXPECT_THAT(events->GetEnemyEffects(RelicEvent::Poison5),
              ElementsAre(EventEffect::Armor, EventEffect::Armor))
      << "registered twice, it acts twice";
  // Enemy, global and hero events have separate lists, and each relic has to land in the one for
  // its side.
  EXPECT_THAT(events->GetGlobalEffects(RelicEvent::Combat10), ElementsAre(EventEffect::SkillCD));
  EXPECT_THAT(events->GetHeroEffects(RelicEvent::HeroCrit), ElementsAre(EventEffect::SkillCD));
  // An event that no relic has registered for gives an empty list.
  EXPECT_THAT(events->GetEnemyEffects(RelicEvent::Burn5), IsEmpty());
}

TEST_F(RelicKindsTest, SkillRelicsAddToTheNumbersAndSwitchesOfTheSkillTheyName) {
  Obtain("SerpentBeam");     // the sword beam poisons with 40 power and chills with 60
  Obtain("WarlordsBanner");  // among its rows, the valkyries' call brings one more
  // The sums are kept on the hero, keyed by the skill's name and then by the mod or stat.
  const auto sums = hero->GetComponent<SkillUpgradesCollection>();
  // A mod that works as a switch is stored as a number too: 1 is on, and 0, as for Taunt below, is
  // what a skill without such a relic reads.
  EXPECT_EQ(sums->GetModValue("SwordBeam", SkillMod::ApplyPoison), 1);
  EXPECT_EQ(sums->GetModValue("SwordBeam", SkillMod::PoisonPower), 40);
  EXPECT_EQ(sums->GetModValue("SwordBeam", SkillMod::ApplyFreeze), 1);
  EXPECT_EQ(sums->GetModValue("SwordBeam", SkillMod::FreezePower), 60);
  EXPECT_EQ(sums->GetModValue("Taunt", SkillMod::ApplyPoison), 0);
  EXPECT_FLOAT_EQ(sums->GetUpgradeAdditionalValue("SpawnValkyrie", SkillStat::NUnits), 1);
  // The extra unit belongs to the valkyries' call alone. The sword beam reads 0 for it although it
  // has mods of its own.
  EXPECT_EQ(sums->GetUpgradeAdditionalValue("SwordBeam", SkillStat::NUnits), 0);
}

TEST_F(RelicKindsTest, AStatusRelicCountsOnlyAgainstATargetThatCarriesItsEffect) {
  const TestUnit clean = Dummy({1, 0});
  const TestUnit poisoned = Dummy({2, 0});
  poisoned.target->OnApplyStatusEffect(StatusEffect::Poison, 1);
  Obtain("HeroAPVsPoison");  // +25 % power against the poisoned
  // The bonus depends on who is being hit, so it can't be part of the hero's own power. It is
  // asked for per target and comes back as a fraction, 0.25 for 25 %.
  const auto bonuses = hero->GetComponent<TargetSEStatMods>();
  EXPECT_FLOAT_EQ(bonuses->GetSEPercentageStatModTarget(*poisoned.target, Stat::AttackPower),
                  0.25f);
  EXPECT_EQ(bonuses->GetSEPercentageStatModTarget(*clean.target, Stat::AttackPower), 0);
}

TEST_F(RelicKindsTest, EveryRelicOfTheGameTellsItsNumbersInItsDescription) {
  const auto& all = Content().Catalogue<RelicsListSO>()->relicsList;
  // The floor keeps the loop below from passing on a list that is empty or cut short.
  ASSERT_GE(all.size(), 40u);
  // The set sorts by enum value and drops repeats, so the comparison after the loop shows that
  // each of the four rarities occurs, in the enum's order.
  std::set<Rarity> rarities;
  for (const auto& relic : all) {
    SCOPED_TRACE(relic->relicId);
    rarities.insert(relic->GetRarity());
    // A relic without localization ends the whole test here, since the checks on its text would
    // mean nothing.
    ASSERT_TRUE(relic->IsLocalized());
    const std::string text = relic->GetDescription();
    EXPECT_FALSE(text.empty());
    // A placeholder that was not filled in stays in the text with its brace. Searching for the
    // opening alone catches {value as well as longer names such as {value2 and {valuePct.
    EXPECT_EQ(text.find("{value"), std::string::npos) << text;
    EXPECT_EQ(text.find("{Stat."), std::string::npos) << "every keyword is known: " << text;
    EXPECT_EQ(text.find("{Skill."), std::string::npos) << "every skill is named: " << text;
  }
  EXPECT_THAT(rarities, ElementsAre(Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary));

  const auto seal = Content().Catalogue<RelicsListSO>()->GetRelicSOById("TowMasonsSeal");
  // The group target is answered for as a whole and also for a single tower type, so a caller may
  // ask either way.
  EXPECT_TRUE(seal->DoesRelicTarget(Target::AllTowers));
  EXPECT_TRUE(seal->DoesRelicTarget(Target::Mortar)) << "all towers name each of the four";
  EXPECT_FALSE(seal->DoesRelicTarget(Target::Hero));
  EXPECT_FALSE(seal->DoesRelicTarget(Target::Castle));

  const auto edge = Content().Catalogue<RelicsListSO>()->GetRelicSOById("HeroKeenEdge");
  EXPECT_EQ(edge->GetTitle(), "Whetstone");
  EXPECT_THAT(edge->GetDescription(), testing::HasSubstr("6%"));
  // The space after the number matters: it rules out "0.3%" as well as a value turned into "30%".
  EXPECT_THAT(edge->GetDescription(), testing::HasSubstr("0.3 "))
      << "a multiplier that grows by 0.3, not by 30 %";
  // ElementsAre compares the order too: the target first, then each value followed by the stat it
  // belongs to.
  EXPECT_THAT(edge->GetExtraTooltipKeywords(),
              ElementsAre("Target.Hero", "valuePct", "Stat.CriticalChance", "value2",
                          "Stat.CriticalMultiplier"));
  int updated = 0;
  edge->OnLocalizationUpdated.Subscribe(&listener, [&] { ++updated; });
  // Raising the event by hand is enough to make the relic refresh its title and its description,
  // and each of them notifies.
  LocalizationTables::OnLocaleChanged().Raise();
  EXPECT_EQ(updated, 2) << "once for each of its two texts";
}

}  // namespace
}  // namespace keepward
