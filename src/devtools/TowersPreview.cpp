/*
 * Sets up a fight in one routine, towers first and enemies after. Builds are matched to nodes by
 * index, and both building and upgrading find their plot by the node's position, so a tower has to
 * be built before its upgrades are applied.
 */
#include "devtools/TowersPreview.h"

#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/data/EnemyTypeSO.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

Routine TowersPreview::Preview() {
  co_await Until([] {
    return BuildingsMaster::Instance && BuildingsMaster::Instance->IsTrackingBuildingNodes();
  });
  BuildingsMaster& buildings = *BuildingsMaster::Instance;
  const std::vector<Ref<BuildingNode>> nodes = buildings.GetAllBuildingNodes();
  // The shorter list sets the end: 3 builds on 2 nodes give 2 towers.
  for (size_t i = 0; i < builds.size() && i < nodes.size(); ++i) {
    const Vec2 position = nodes[i]->Position();
    buildings.BuildNew(position, builds[i].tower, true);
    for (const Ref<TowerUpgradeSO>& upgrade : builds[i].upgrades) {
      buildings.UpgradeTower(position, upgrade, true);
    }
  }

  const Ref<ProceduralMapsGenerator> option = generator;
  const auto paths = option ? option->GetWaypointsPathsList() : std::nullopt;
  // Without a path or an enemy pool the towers stay, but no enemies are sent.
  if (!paths || paths->empty() || !EnemyPoolManager::Instance) co_return;
  const std::vector<Vec2> path = paths->front();
  // The path graph is built after the nodes are tracked.
  co_await Seconds(1);
  for (const Ref<EnemyTypeSO>& enemy : enemies) {
    EnemyPoolManager::Instance->GetEnemy(path.front(), enemy, path, Vec2(0));
    co_await Seconds(spawnInterval);
  }
}

}  // namespace keepward
