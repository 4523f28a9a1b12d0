/*
 * Builds, upgrades and sells towers on the three plots that TowersTest provides, and checks that
 * the wallet, the registry in buildings, the plot's node and the tower object agree afterwards.
 * The registry is addressed by plot position throughout, and a frame is run after building
 * wherever the new tower's parts are examined. A sale takes two calls, SellTower for the registry
 * and ResetTower for the node. The later tests save the registry, empty the level and load it
 * again, where the options come back over several frames.
 */
#include "core/stats/StatModifiers.h"
#include "defenders/TowersTest.h"
#include "defenders/towers/TowerAttack.h"
#include "defenders/towers/TowerUpgradesCollection.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

using testing::ElementsAre;

class BuildingsMasterTest : public TowersTest {};

TEST_F(BuildingsMasterTest, BuildingPaysTheTypeAndStandsTheTowerBesideItsPlot) {
  wallet->AddCurrency(Currency::Resources, 500);
  std::vector<Vec2> placed;
  // Subscribed before the build, so that the list shows one announcement for the one tower, with
  // the plot's position.
  buildings->OnNewBuildingPlaced.Subscribe(
      &listener,
      [&](const BuildingsMaster::OnBuildingArgs& args) { placed.push_back(args.NodePosition); });

  buildings->BuildNew(kRight, Type("ArcherTower"), false);
  RunFrames();

  // The archer tower costs 70, and 500 - 70 leaves 430.
  EXPECT_EQ(Resources(), 430);
  EXPECT_THAT(placed, ElementsAre(kRight));
  const auto node = Node(kRight);
  EXPECT_TRUE(node->IsBuilt());
  EXPECT_EQ(node->GetLevel(), 1);
  EXPECT_EQ(TowerAt(kRight)->Parent(), node->GetObject()->Parent()) << "beside its plot";
  EXPECT_EQ(TowerAt(kRight)->Position(), kRight);
  EXPECT_EQ(StatAt(kRight, Stat::AttackRangeRadius), 4.5f) << "its type's row";
  EXPECT_EQ(buildings->GetTowerCount(), 1);
  EXPECT_EQ(buildings->GetTowerPositions("ArcherTower"), std::vector<Vec2>{kRight});
}

// Follows one tower through its whole life on a plot: built, given two options, sold and built
// again. What the options added must be gone the second time.
TEST_F(BuildingsMasterTest, OptionsAddTheirStatsAndLooksAndSellingRefundsWhatTheTowerCost) {
  wallet->AddCurrency(Currency::Resources, 1000);
  buildings->BuildNew(kLeft, Type("ArcherTower"), false);
  buildings->UpgradeTower(kLeft, Option("ArcherTower2"), false);
  buildings->UpgradeTower(kLeft, Option("ArcherPoison3"), false);
  RunFrames();

  // The type costs 70 and the options 90 and 130, so 290 is spent and 710 is left. GetTowerCost
  // has to report the same 290, because the refund is taken from it.
  EXPECT_EQ(Resources(), 1000 - 70 - 90 - 130);
  EXPECT_EQ(buildings->GetTowerCost(kLeft), 70 + 90 + 130);
  const auto node = Node(kLeft);
  // A plain tower is level 1 and each option adds one, so two options make level 3.
  EXPECT_EQ(node->GetLevel(), 3);
  EXPECT_EQ(node->GetCurrentTowerId(), "ArcherPoison");
  // The type's own 10 plus 5 and 3 from the options make 18: options add to the stat and do not
  // replace it.
  EXPECT_EQ(StatAt(kLeft, Stat::AttackPower), 10 + 5 + 3);
  EXPECT_EQ(StatAt(kLeft, Stat::PoisonPower), 150);
  EXPECT_EQ(node->GetTowerProjectile()->AssetName(), "PoisonArrow");
  const auto archer = TowerAt(kLeft)->Find("Unit1");
  EXPECT_EQ(archer->GetComponent<SkeletonView>()->SkinName(), "Poison");
  EXPECT_EQ(archer->GetComponent<TowerAttack>()->GetProjectile()->AssetName(), "PoisonArrow");
  EXPECT_EQ(archer->LocalPosition(), Vec2(0, 1.3f)) << "the veteran stands higher";

  // The cost is read before the sale, since the registry gives 0 for the plot afterwards.
  // SellTower pays nothing itself: the wallet is back at 1000 only because the refund of 290 is
  // added here.
  const int refund = buildings->GetTowerCost(kLeft);
  buildings->SellTower(kLeft);
  node->ResetTower();
  wallet->AddCurrency(Currency::Resources, refund);
  RunFrames();
  EXPECT_EQ(Resources(), 1000);
  EXPECT_EQ(buildings->GetTowerCount(), 0);
  EXPECT_EQ(buildings->GetTowerCost(kLeft), 0);
  EXPECT_FALSE(node->IsBuilt());

  // Built on the same plot, so that options, projectile, id or stats left over from the sold tower
  // would show.
  buildings->BuildNew(kLeft, Type("ArcherTower"), false);
  RunFrames();
  EXPECT_TRUE(buildings->GetTowerUpgrades(kLeft).empty()) << "a new tower starts afresh";
  EXPECT_EQ(node->GetTowerProjectile()->AssetName(), "Arrow");
  EXPECT_EQ(node->GetCurrentTowerId(), "");
  EXPECT_EQ(StatAt(kLeft, Stat::AttackPower), 10);
}

// Two towers count as one distinct tower only while both type and options match. The two plain
// mage towers make 1, upgrading one of them makes 2, and the mortar makes 3.
TEST_F(BuildingsMasterTest, TowersCountApartByTypeAndOptionsAndTheHighestLevelStays) {
  Raise(kLeft, "MageTower");
  Raise(kRight, "MageTower");
  EXPECT_EQ(buildings->GetTowerCount(), 2);
  EXPECT_EQ(buildings->GetDistinctTowerCount(), 1);
  buildings->UpgradeTower(kRight, Option("MageTower2"), true);
  EXPECT_EQ(buildings->GetDistinctTowerCount(), 2);
  Raise(kTop, "Mortar", {"Mortar2", "MortarBreak3"});
  EXPECT_EQ(buildings->GetDistinctTowerCount(), 3);
  EXPECT_EQ(buildings->GetMaxTowerLevel(), 3);

  // Selling the level 3 mortar lowers both counts, but the highest level is a record of what was
  // reached and stays at 3, though the best tower standing is now level 2.
  buildings->SellTower(kTop);
  Node(kTop)->ResetTower();
  EXPECT_EQ(buildings->GetTowerCount(), 2);
  EXPECT_EQ(buildings->GetDistinctTowerCount(), 2);
  EXPECT_EQ(buildings->GetMaxTowerLevel(), 3);
}

// A tower is raised and sold on the top plot first, so the modifiers are added while the registry
// has a sold tower behind it. It must neither get in the way nor keep the later tower on that plot
// from its share.
TEST_F(BuildingsMasterTest, WhatTheRegistrysModifiersAddEveryStandingTowerGains) {
  Raise(kLeft, "ArcherTower");
  Raise(kRight, "MageTower");
  Raise(kTop, "ArcherTower");
  buildings->SellTower(kTop);
  Node(kTop)->ResetTower();
  RunFrames();
  // Looks the shooter up afresh on each call, because the top plot holds a different tower object
  // by the end of the test.
  const auto shooter = [&](Vec2 at) { return TowerAt(at)->GetComponentInChildren<TowerAttack>(); };
  // Both reaches are measured before the modifiers are added, so the checks below compare the gain
  // and do not depend on the rows' values.
  const float archerReach = shooter(kLeft)->GetAttackRangeRadius();
  const float mageReach = shooter(kRight)->GetAttackRangeRadius();

  // These are the modifiers on the registry's own object, not those of a single tower.
  const auto central = buildings->GetComponent<StatModifiers>();
  central->AddRelicAdditiveStatModifiers(Stat::AttackRangeRadius, 1);
  EXPECT_EQ(shooter(kLeft)->GetAttackRangeRadius(), archerReach + 1) << "the shooter re-reads";
  EXPECT_EQ(shooter(kRight)->GetAttackRangeRadius(), mageReach + 1);
  central->AddRelicPercentageStatModifiers(Stat::AttackPower, 0.5f);
  EXPECT_EQ(StatAt(kLeft, Stat::AttackPower), 10 * 1.5f);

  // Nothing is added to the modifiers after this build, so the extra 1 must be picked up by the
  // tower as it is set up.
  Raise(kTop, "ArcherTower");
  RunFrames();
  EXPECT_EQ(shooter(kTop)->GetAttackRangeRadius(), archerReach + 1) << "a tower built later too";
}

// Covers two different misses: a plot that exists but is empty, and a position with no plot at
// all, for which the lookup gives null.
TEST_F(BuildingsMasterTest, SellingAPlotWithoutATowerOrUnknownChangesNothing) {
  Raise(kLeft, "ArcherTower");
  buildings->SellTower(kRight);
  buildings->SellTower({9, 9});
  EXPECT_EQ(buildings->GetTowerCount(), 1);
  EXPECT_EQ(buildings->GetBuildingNode({9, 9}), nullptr);
}

TEST_F(BuildingsMasterTest, AVolleyAddsArchersAtTheirPlacesAndEachShootsThePoisonOfItsTower) {
  Raise(kLeft, "ArcherTower", {"ArcherTower2", "ArcherVolley3"});
  std::vector<float> xs;
  for (const auto& attack : TowerAt(kLeft)->GetComponentsInChildren<TowerAttack>()) {
    xs.push_back(attack->GetObject()->LocalPosition().x);
  }
  // ElementsAre also checks the order, so this holds the archers to their order in the hierarchy:
  // left, then right.
  EXPECT_THAT(xs, ElementsAre(-0.27f, 0.27f));
  buildings->UpgradeTower(kLeft, Option("ArcherVolley4"), true);
  RunFrames();
  xs.clear();
  for (const auto& attack : TowerAt(kLeft)->GetComponentsInChildren<TowerAttack>()) {
    xs.push_back(attack->GetObject()->LocalPosition().x);
  }
  // The fourth level keeps the two archers where they stood and adds a third in the middle, last
  // in the hierarchy.
  EXPECT_THAT(xs, ElementsAre(-0.27f, 0.27f, 0.0f));
}

// The scale is read from the unit and not from the hut, since it is the man that grows to 1.25.
TEST_F(BuildingsMasterTest, ABerserkerGrowsAndSoDoHisAxes) {
  Raise(kLeft, "BarbarianHut", {"BarbarianHut2", "HutBerserker3", "HutBerserker4"});
  const auto unit = TowerAt(kLeft)->Find("Unit1");
  EXPECT_EQ(unit->LocalScale(), Vec2(1.25f));
  EXPECT_EQ(unit->GetComponent<SkeletonView>()->SkinName(), "Berserker");
}

}  // namespace
}  // namespace keepward

namespace keepward {
namespace {

class BuildingsSaveTest : public TowersTest {
 protected:
  /// What a new scene of the same level has before the restore: its plots, and no tower.
  void ClearLevel() {
    // The nodes are reset while the registry still knows them, because after ResetBuildings it
    // finds no node by position.
    for (const Vec2 position : {kLeft, kRight, kTop}) Node(position)->ResetTower();
    buildings->ResetBuildings();
    RunFrames();
  }
  // Keeps the order in which the registry holds the options, which the restore has to reproduce.
  std::vector<std::string> OptionIds(Vec2 position) const {
    std::vector<std::string> ids;
    for (const auto& option : buildings->GetTowerUpgrades(position))
      ids.push_back(option->towerLevelId);
    return ids;
  }
};

// The restore is spread over time. LoadStateStart brings back the tower and its level 2 option at
// once, then one further option follows in each frame: level 3 after the first, level 4 after the
// second. Code that reads a restored tower too early sees a lower level.
TEST_F(BuildingsSaveTest, ARestoreBuildsTheTowersAgainWithTheirOptionsInOrder) {
  Raise(kLeft, "MageTower", {"MageTower2", "MageFreeze3", "MageFreeze4"});
  Raise(kTop, "Mortar");
  buildings->SaveState();
  ClearLevel();

  buildings->LoadStateStart();
  EXPECT_THAT(OptionIds(kLeft), ElementsAre("MageTower2")) << "a level 3 option waits a frame";
  RunFrames();
  EXPECT_THAT(OptionIds(kLeft), ElementsAre("MageTower2", "MageFreeze3"));
  RunFrames();
  EXPECT_THAT(OptionIds(kLeft), ElementsAre("MageTower2", "MageFreeze3", "MageFreeze4"));
  EXPECT_EQ(Node(kLeft)->GetCurrentTowerId(), "MageFreeze");
  EXPECT_EQ(Node(kLeft)->GetLevel(), 4);
  // The two freeze options add 150 and 250, so a skipped or doubled option would not give 400.
  EXPECT_EQ(StatAt(kLeft, Stat::FreezePower), 150 + 250);
  EXPECT_EQ(Node(kTop)->GetBuildingType()->towerId, "Mortar");
  EXPECT_FALSE(Node(kRight)->IsBuilt());
  EXPECT_EQ(buildings->GetTowerCount(), 2);
  EXPECT_EQ(Resources(), 0) << "restored towers are free";
}

TEST_F(BuildingsSaveTest, ASavedTowerWithoutAPlotOrAnUnknownOptionIsSkippedAndTheRestRestored) {
  Raise(kLeft, "ArcherTower", {"ArcherTower2"});
  buildings->SaveState();
  // The saved data is loaded, altered and stored again under the same key, so the restore reads
  // good and bad entries together. Here a second archer tower is claimed at a position without a
  // plot.
  auto towers = SaveStore::Load<OrderedMap<std::string, std::vector<Vec2>>>("towerNodesDict");
  towers["ArcherTower"].push_back({40, 40});
  SaveStore::Save("towerNodesDict", towers);
  auto options = SaveStore::Load<OrderedMap<Vec2, std::vector<BuildingsMaster::SavedUpgrade>>>(
      "towerUpgradesDict");
  // The unknown option goes in front of the good one, so a restore that stopped at the first
  // failure would lose ArcherTower2. The entry below gives options to a position that has neither
  // plot nor tower.
  options[kLeft].insert(options[kLeft].begin(), {"ArcherLaser9", ""});
  options[{50, 50}].push_back({"ArcherTower2", ""});
  SaveStore::Save("towerUpgradesDict", options);
  ClearLevel();

  buildings->LoadStateStart();
  RunFrames(2);
  EXPECT_EQ(buildings->GetTowerCount(), 1);
  EXPECT_THAT(OptionIds(kLeft), ElementsAre("ArcherTower2"));
  EXPECT_EQ(buildings->GetTowerPositions("ArcherTower"), std::vector<Vec2>{kLeft});
}

// The tower is saved and the level cleared as in the other tests, so the phase is the one thing
// that keeps the restore from building.
TEST_F(BuildingsSaveTest, BetweenMapsNothingIsRestored) {
  Raise(kLeft, "ArcherTower");
  buildings->SaveState();
  ClearLevel();
  RunManager::Instance->Phase = PhaseType::Transition;
  buildings->LoadStateStart();
  RunFrames();
  // The plot is found by its path in the scene, because ClearLevel has emptied the registry of its
  // nodes.
  EXPECT_FALSE(
      run->Find("Map/BuildingNodes/Left/BuildNode")->GetComponent<BuildingNode>()->IsBuilt());
  EXPECT_EQ(buildings->GetTowerCount(), 0);
}

// An untracked level has no dictionary at all, which is different from an empty one, so callers
// must test for a value before they read it. Tracking again finds the same plots in the scene.
TEST_F(BuildingsSaveTest, WinningALevelForgetsItsPlots) {
  Raise(kLeft, "ArcherTower");
  buildings->ResetBuildings();
  EXPECT_FALSE(buildings->IsTrackingBuildingNodes());
  EXPECT_FALSE(buildings->GetAllBuildingNodesDict().has_value());
  EXPECT_EQ(buildings->GetBuildingNode(kLeft), nullptr);
  EXPECT_EQ(buildings->GetTowerCount(), 0);
  buildings->TrackAllBuildingNodes();
  EXPECT_NE(buildings->GetBuildingNode(kLeft), nullptr);
  const auto& byPosition = buildings->GetAllBuildingNodesDict();
  ASSERT_TRUE(byPosition.has_value());
  ASSERT_EQ(byPosition->size(), 3u);
  for (const Vec2 position : {kLeft, kRight, kTop}) {
    const auto found = byPosition->find(position);
    ASSERT_NE(found, byPosition->end());
    EXPECT_EQ(found->second->Position(), position);
  }
}

}  // namespace
}  // namespace keepward
