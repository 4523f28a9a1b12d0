#pragma once

#include <optional>

#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class BuildingNode;

/// The registry of the level's towers.
/// TODO: build, upgrade, sell and save them.
class BuildingsMaster final : public Component {
 public:
  struct OnBuildingArgs {
    Vec2 NodePosition{0};
  };

  static inline Ref<BuildingsMaster> Instance;

  /// Takes note of the building nodes of the chosen map, unless it already knows some.
  void TrackAllBuildingNodes();
  /// Valid once they are tracked.
  std::vector<Ref<BuildingNode>> GetAllBuildingNodes() const;
  /// TODO: also the towers and upgrades of each node.
  void ResetBuildings() { _buildingNodes.reset(); }

  int _towerCount = 0;
  /// Towers differ by type and by upgrades.
  int _distinctTowerCount = 0;

  /// Raised once the new tower is counted.
  Event<const OnBuildingArgs&> OnNewBuildingPlaced;
  Event<> OnBuildingsTracked;

 private:
  void Awake() override { Instance = this; }

  /// By the node's position. TODO: each with the upgrades of its tower.
  std::optional<OrderedMap<Vec2, Ref<BuildingNode>>> _buildingNodes;
};

}  // namespace keepward
