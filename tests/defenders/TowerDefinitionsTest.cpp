/*
 * Checks the tower catalogues against the game's real content: a type's base stats, an option's
 * modifiers, the map it opens on and the lookups by level and branch. The last test follows the
 * same data into the menu, where a plot offers building or upgrading according to what stands on
 * it.
 */
#include "battle_ui/towers/TowerUI.h"
#include "defenders/TowersTest.h"
#include "engine/platform/Failure.h"
#include "input/UIManager.h"

namespace keepward {
namespace {

using testing::ElementsAre;

class TowerDefinitionsTest : public TowersTest {
 protected:
  static std::vector<std::string> Ids(const TowerUpgradeListSO::Options& options) {
    std::vector<std::string> ids;
    for (const auto& option : options) ids.push_back(option->towerLevelId);
    return ids;
  }
  static const TowerUpgradeListSO& Options() { return *Content().Catalogue<TowerUpgradeListSO>(); }
};

// The level passed picks no other row, so level 7 still finds a radius. A stat without a value
// gives 0 as a number and an empty string as text.
TEST_F(TowerDefinitionsTest, ATypeGivesItsRowAtEveryLevelWithADoubleCritical) {
  const auto mortar = Type("Mortar");
  EXPECT_EQ(mortar->GetBaseStat(Stat::CriticalMultiplier, 1), 2);
  EXPECT_EQ(mortar->GetBaseStat(Stat::SetTargetRadius, 7), 6);
  EXPECT_EQ(mortar->GetBaseStat(Stat::Armor, 1), 0);
  EXPECT_EQ(mortar->GetCost(), 60);
  EXPECT_EQ(mortar->GetTitle(), "Mortar");
  EXPECT_TRUE(mortar->IsLocalized());
  EXPECT_EQ(mortar->GetStatValueString(Stat::AreaOfEffectType), "Area");
  EXPECT_EQ(mortar->GetStatValueString(Stat::Armor), "");
}

TEST_F(TowerDefinitionsTest, AnOptionAddsItsStatusPowerToItsOwnPowerAndAQuarterOnABurstBranch) {
  EXPECT_EQ(Option("ArcherPoison3")->GetAdditiveModifiers(Stat::PoisonPower), 150);
  EXPECT_EQ(Option("ArcherPoison3")->GetAdditiveModifiers(Stat::BurnPower), 0);
  // A burst branch passes on a quarter of its status power: 200 gives 50.
  EXPECT_EQ(Option("MortarBurst3")->GetAdditiveModifiers(Stat::BurnPower), 200 * 0.25f);
  EXPECT_EQ(Option("MortarBurst3")->GetAdditiveModifiers(Stat::PoisonPower), 0);
  EXPECT_EQ(Option("ArcherVolley4")->GetAdditiveModifiers(Stat::SetTargetRadius), 0.5f);
  EXPECT_TRUE(Option("MageHeal3")->IsHealingUpgrade());
  EXPECT_THROW(Option("MageHeal3")->Obtain(), Failure);
}

TEST_F(TowerDefinitionsTest, AnOptionOpensOnTheMapBeforeItsLevel) {
  struct Case {
    int mapN;
    bool level2Locked, level3Locked, level4Locked;
  };
  // An option of level n opens from map n - 1: on map 2, level 3 is open and level 4 still locked.
  for (const Case c :
       {Case{1, false, true, true}, Case{2, false, false, true}, Case{3, false, false, false}}) {
    RunManager::Instance->MapN = c.mapN;
    EXPECT_EQ(Option("Mortar2")->IsLockedContent(), c.level2Locked) << c.mapN;
    EXPECT_EQ(Option("MortarBreak3")->IsLockedContent(), c.level3Locked) << c.mapN;
    EXPECT_EQ(Option("MortarBreak4")->IsLockedContent(), c.level4Locked) << c.mapN;
  }
}

TEST_F(TowerDefinitionsTest, ANodesBranchNarrowsTheOptionsOfTheNextLevels) {
  const auto& mage = *Type("MageTower");
  EXPECT_THAT(Ids(Options().GetTowerUpgrades(mage, 2, "")), ElementsAre("MageTower2"));
  EXPECT_THAT(Ids(Options().GetTowerUpgrades(mage, 3, "")),
              ElementsAre("MageFreeze3", "MageBurn3", "MageHeal3", "MageArcane3"));
  EXPECT_THAT(Ids(Options().GetTowerUpgrades(mage, 4, "MageHeal")), ElementsAre("MageHeal4"));
  EXPECT_TRUE(Options().GetTowerUpgrades(mage, 5, "MageHeal").empty());
  // Both the id and the branch must match. A miss gives null, unlike the lookup of a type.
  EXPECT_EQ(Options().GetTowerUpgradeByIds("MageBurn4", "MageBurn"), Option("MageBurn4"));
  EXPECT_EQ(Options().GetTowerUpgradeByIds("MageBurn4", "MageFreeze"), nullptr);
  EXPECT_EQ(Options().GetTowerUpgradeById("MageLaser"), nullptr);
}

// The fallback is silent: a misspelt type passed to `Raise` builds the first type of the list
// instead of failing.
TEST_F(TowerDefinitionsTest, AnUnknownTypeIdGivesTheFirstType) {
  EXPECT_EQ(Type("Catapult"), Content().Catalogue<BuildingTypeListSO>()->list.front());
}

TEST_F(TowerDefinitionsTest, APlotOpensTheMenuToBuildOrToUpgradeUnlessAPanelIsOpen) {
  Make("components: {TowerUI: {}}");
  RunFrames();
  const auto menu = FindOfType<TowerUI>();
  Node(kTop)->BuildUpgradeTower();
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_FALSE(menu->isTowerUpgrade);
  EXPECT_EQ(menu->nodePosition, kTop);
  menu->CloseUI();

  // The options are applied in this order, which leaves the tower at level 3 on the volley branch
  // with a single level 4 option ahead.
  Raise(kTop, "ArcherTower", {"ArcherTower2", "ArcherVolley3"});
  Node(kTop)->BuildUpgradeTower();
  EXPECT_TRUE(menu->isTowerUpgrade);
  EXPECT_THAT(menu->listOptions, ElementsAre(Option("ArcherVolley4"))) << "its branch's only";
  menu->CloseUI();

  // Set by hand to stand for another open panel. The menu has to be closed before this, or the
  // check below would see the earlier opening.
  UIManager::Instance->nUIsOpen = 1;
  Node(kTop)->BuildUpgradeTower();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_FALSE(Node(kTop)->HandlePlayerInteraction()) << "without the accept action";
}

}  // namespace
}  // namespace keepward
