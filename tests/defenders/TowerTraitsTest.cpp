/*
 * Checks how the buildings registry hands traits and relics to towers and to the castle, both to
 * those that stand already and to those that come later. The tests call the registry directly with
 * a gain of their own, then read the stats, the castle's health or the list kept by a recording
 * relic. Traits must be counted once across level starts, map changes and a restore, so most
 * expected numbers would differ if a gain were applied twice. The castle's plain damage and death
 * events are tested at the end.
 */
#include "abilities/data/RelicSO.h"
#include "core/health/HealthSystem.h"
#include "defenders/Castle.h"
#include "defenders/TowersTest.h"
#include "defenders/data/TraitSO.h"

namespace keepward {
namespace {

/// Counts the towers that it is activated on.
class CountingRelic final : public RelicSO {
 public:
  void ActivateRelicEffect(Ref<SceneObject> unit) override { activatedOn.push_back(unit); }
  // In order of activation and with repeats kept, so a relic given twice to one tower fails the
  // comparison.
  std::vector<Ref<SceneObject>> activatedOn;
};

class TowerTraitsTest : public TowersTest {
 protected:
  // The base constructor calls the function before it builds the map, so the added content is
  // there when the map's objects first read it. The castle can be looked up only afterwards, once
  // `run` is set.
  TowerTraitsTest() : TowersTest(&AddTraitsAndRelics) {
    castle = run->Find("Map/Obstacles/Castle")->GetComponent<HealthSystem>();
  }
  // Static because it runs while the base is still being constructed, when no member of this class
  // exists yet. The gain columns stay empty since each test passes its gain to the registry
  // itself.
  static void AddTraitsAndRelics() {
    Content().Types().Add<CountingRelic>();
    Content().AddFile("tables/TraitsDB.csv",
                      "TraitId,DisplayName,TraitTarget,EffectStat,TraitModifierType,GainCommon,"
                      "GainRare,GainEpic,GainLegendary,Active,MaxN,Cost\n"
                      "Fletching,,ArcherTower,AttackPower,Additive,,,,,,,\n"
                      "Masonry,,Castle,HP,Percentage,,,,,,,\n"
                      "Drill,,AllTowers,AttackSpeed,Percentage,,,,,,,\n");
    for (const char* id : {"Fletching", "Masonry", "Drill"}) {
      Content().AddFile(fmt::format("definitions/{}.yaml", id),
                        fmt::format("{{type: TraitSO, traitId: {}}}", id));
    }
    const std::string columns =
        "RelicId,RelicType,IsSkillUpgrade,Rarity,Archetype,Description,ModType,StatReference,"
        "TargetReference,PercentageModifier,AdditiveModifier,Stat,Target,RequiredSkill,SkillStat,"
        "SkillMod,SEReference,SpecialStat,EventType,EventEffect,CounterType,ExcludesRelicIds,"
        "Requirement,RequirementStat,RequirementValue,Cost,UnlockLevel\n";
    const std::string blanks = ",,,,,,,,,,,";
    // The commas put the target under the Target column and pad the row to the header's 27
    // columns, so a column added above needs one more comma here.
    Content().AddFile("tables/RelicsDB.csv", columns + "Banner,,,,,,,,,,,,AllTowers" + blanks +
                                                 ",,,\nPennant,,,,,,,,,,,,Mortar" + blanks +
                                                 ",,,\n");
    Content().AddFile("definitions/Banner.yaml", "{type: CountingRelic, relicId: Banner}");
    Content().AddFile("definitions/Pennant.yaml", "{type: CountingRelic, relicId: Pennant}");
  }
  static Ref<TraitSO> Trait(std::string_view id) { return Content().Find<TraitSO>(id); }
  static Ref<CountingRelic> Relic(std::string_view id) { return Content().Find<CountingRelic>(id); }

  Ref<HealthSystem> castle;
};

// The archer's base is 10: a gain of 3 makes 13 and a further 2 makes 15. The tower at the top is
// built after both and must start with their sum, 5, not just the latest gain.
TEST_F(TowerTraitsTest, ATowerTraitReachesStandingTowersAndInFullThoseBuiltLater) {
  Raise(kLeft, "ArcherTower");
  Raise(kRight, "MageTower");
  buildings->UpdateTraitStatModifiers(Trait("Fletching"), 3);
  EXPECT_EQ(StatAt(kLeft, Stat::AttackPower), 13);
  EXPECT_EQ(StatAt(kRight, Stat::AttackPower), 18) << "not a mage's trait";

  buildings->UpdateTraitStatModifiers(Trait("Fletching"), 2);
  Raise(kTop, "ArcherTower");
  EXPECT_EQ(StatAt(kLeft, Stat::AttackPower), 15);
  EXPECT_EQ(StatAt(kTop, Stat::AttackPower), 15);

  // And on the next map.
  Node(kTop)->ResetTower();
  // Resetting the registry must not clear the trait gains: the tower raised after it has 15 again.
  buildings->ResetBuildings();
  buildings->TrackAllBuildingNodes();
  Raise(kTop, "ArcherTower");
  EXPECT_EQ(StatAt(kTop, Stat::AttackPower), 15);
}

// The share applies to each tower's own base, so the hut goes from 1 to 1.5 and the mortar from
// 0.4 to 0.6. One stands before the trait, the other is built after it.
TEST_F(TowerTraitsTest, ATraitForAllTowersReachesEachKind) {
  Raise(kLeft, "BarbarianHut");
  buildings->UpdateTraitStatModifiers(Trait("Drill"), 0.5f);
  Raise(kRight, "Mortar");
  EXPECT_EQ(StatAt(kLeft, Stat::AttackSpeed), 1.5f);
  EXPECT_EQ(StatAt(kRight, Stat::AttackSpeed), 0.6f);
}

TEST_F(TowerTraitsTest, ARelicIsRememberedForEveryTowerItTargetsAndGivenToTheirTowers) {
  Raise(kLeft, "Mortar");
  // Both relics arrive between the first tower and the other two, so one list covers activation on
  // a standing tower as well as on towers built later.
  buildings->AddRelic(Relic("Banner"));
  buildings->AddRelic(Relic("Pennant"));
  Raise(kRight, "ArcherTower");
  Raise(kTop, "Mortar");
  EXPECT_EQ(Relic("Banner")->activatedOn,
            (std::vector<Ref<SceneObject>>{TowerAt(kLeft), TowerAt(kRight), TowerAt(kTop)}));
  EXPECT_EQ(Relic("Pennant")->activatedOn,
            (std::vector<Ref<SceneObject>>{TowerAt(kLeft), TowerAt(kTop)}));
}

TEST_F(TowerTraitsTest, TheCastleTakesItsTraitsOnceAndBetweenMapsOnlyFromTheNextLevelOn) {
  EXPECT_EQ(castle->GetHealthAmountMax(), 20) << "the map's CastleHP";
  buildings->UpdateTraitStatModifiers(Trait("Masonry"), 0.5f);
  EXPECT_EQ(castle->GetHealthAmountMax(), 30);
  RunManager::Instance->OnStartLevelPhase.Raise();
  EXPECT_EQ(castle->GetHealthAmountMax(), 30) << "a level start gives it nothing twice";

  // In the transition phase the gain is only stored, and the castle on the map stays at 30. The
  // next level start applies it. Shares add up on the base and do not compound: 20 x (1 + 0.5 +
  // 0.5) = 40, not 45.
  RunManager::Instance->Phase = PhaseType::Transition;
  buildings->UpdateTraitStatModifiers(Trait("Masonry"), 0.5f);
  EXPECT_EQ(castle->GetHealthAmountMax(), 30) << "an option's castle is not the next level's";
  RunManager::Instance->Phase = PhaseType::Level;
  RunManager::Instance->OnStartLevelPhase.Raise();
  EXPECT_EQ(castle->GetHealthAmountMax(), 40);
}

TEST_F(TowerTraitsTest, ARestoredCastleGetsItsTraitsOnceAndKeepsItsSavedHitPoints) {
  buildings->UpdateTraitStatModifiers(Trait("Masonry"), 0.5f);
  // Leaves 18 of 30 hit points to be saved.
  castle->Damage(12);
  castle->SaveState("castle");

  // A restore in a new scene: a new registry and the saved map's castle. The trait comes back in
  // the first pass, the castle's health in the second, and then the registry's second pass.
  Destroy(run->Find("Buildings"));
  Destroy(run->Find("Map/Obstacles/Castle"));
  RunFrames();
  Make(
      "components: {BuildingsMaster: {}, StatsSystem: {}, StatModifiers: {}, "
      "TargetSpecialStatsManager: {}}");
  const auto health =
      Make("extends: buildings/Castle", run->Find("Map/Obstacles"))->GetComponent<HealthSystem>();
  // Goes through `Instance` because the `buildings` and `castle` members still refer to the
  // objects destroyed above.
  BuildingsMaster::Instance->UpdateTraitStatModifiers(Trait("Masonry"), 0.5f);
  health->LoadState("castle");
  BuildingsMaster::Instance->LoadStateStart();
  RunFrames(2);
  // A trait applied a second time would raise the maximum to 40, and a refill would lose the saved
  // 18. The last blow of exactly 18 confirms that no more hit points are left than shown.
  EXPECT_EQ(health->GetHealthAmount(), 18);
  EXPECT_EQ(health->GetHealthAmountMax(), 30);
  health->Damage(18);
  EXPECT_TRUE(health->IsDead());
}

}  // namespace
}  // namespace keepward

namespace keepward {
namespace {

class CastleTest : public TowersTest {};

TEST_F(CastleTest, TheCastleHasTheMapsHitPointsTellsOfEachBlowAndFalls) {
  const auto castle = FindOfType<Castle>();
  const auto health = castle->GetComponent<HealthSystem>();
  EXPECT_EQ(castle->GetBaseStat(Stat::Armor, 3), 0);
  EXPECT_EQ(castle->GetBaseStatNLevels(Stat::HP), 1);
  EXPECT_EQ(health->GetHealthAmountMax(), 20);
  int blows = 0;
  int falls = 0;
  castle->OnCastleDamaged.Subscribe(&listener, [&] { ++blows; });
  health->OnDied.Subscribe(&listener, [&] { ++falls; });
  // The first blow leaves 5 of 20 and the second kills, so the third must raise neither event.
  health->Damage(15);
  health->Damage(15);
  health->Damage(15);
  EXPECT_EQ(blows, 2) << "a fallen castle takes no more";
  EXPECT_EQ(falls, 1);
}

}  // namespace
}  // namespace keepward
