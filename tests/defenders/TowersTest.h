#pragma once

#include "core/stats/StatsSystem.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/TowerUpgradeListSO.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "defenders/towers/TowerAttack.h"
#include "run/RunManager.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {

/// A map of three plots and a castle, with the buildings registry, the wallet and the projectiles'
/// pool, for the game's real towers.
class TowersTest : public WorldTest {
 protected:
  static constexpr Vec2 kLeft{0, 0};
  static constexpr Vec2 kRight{6, 0};
  static constexpr Vec2 kTop{3, 3};

  /// `addContent` adds the test's own tables and definitions, before anything reads them.
  explicit TowersTest(void (*addContent)() = nullptr) {
    RegisterTestUnitTypes(Content().Types());
    if (addContent) addContent();
    MakeMap();
  }

  /// The map, the registry and the wallet; again after a restart.
  void MakeMap() {
    run = Make(R"(
components:
  RunManager: {Act: 1, maps: [Map]}
  CurrenciesManager: {}
  UIManager: {}
children:
  Map:
    children:
      BuildingNodes:
        children:
          Left: {extends: buildings/BuildingNode, position: [0, 0]}
          Right: {extends: buildings/BuildingNode, position: [6, 0]}
          Top: {extends: buildings/BuildingNode, position: [3, 3]}
      Obstacles:
        children:
          Castle: {extends: buildings/Castle, position: [20, 0]}
  Buildings:
    components:
      BuildingsMaster: {}
      StatsSystem: {}
      StatModifiers: {}
      TargetSpecialStatsManager: {}
  Pools:
    components: {ProjectilePoolManager: {}, SFXPoolManager: {}}
)");
    RunFrames();
    buildings = BuildingsMaster::Instance;
    wallet = CurrenciesManager::Instance;
    buildings->TrackAllBuildingNodes();
  }

  static Ref<BuildingTypeSO> Type(std::string_view id) {
    return Content().Catalogue<BuildingTypeListSO>()->GetBuildingTypeSOById(id);
  }
  static Ref<TowerUpgradeSO> Option(std::string_view id) {
    return Content().Catalogue<TowerUpgradeListSO>()->GetTowerUpgradeById(id);
  }
  Ref<BuildingNode> Node(Vec2 position) const { return buildings->GetBuildingNode(position); }
  Ref<SceneObject> TowerAt(Vec2 position) const { return Node(position)->GetTowerTransform(); }
  float StatAt(Vec2 position, Stat stat) const {
    return TowerAt(position)->GetComponent<StatsSystem>()->GetStat(stat);
  }
  int Resources() const { return wallet->GetCurrencyAmount(Currency::Resources); }
  /// Builds a tower and applies options to it, for free.
  void Raise(Vec2 position, std::string_view type, std::vector<std::string_view> options = {}) {
    buildings->BuildNew(position, Type(type), true);
    for (const auto option : options) buildings->UpgradeTower(position, Option(option), true);
    RunFrames();
  }

  Ref<SceneObject> run;
  Ref<BuildingsMaster> buildings;
  Ref<CurrenciesManager> wallet;
};

}  // namespace keepward
