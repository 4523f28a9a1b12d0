#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The registry of the level's towers.
/// TODO: build, upgrade, sell and save them.
class BuildingsMaster final : public Component {
 public:
  struct OnBuildingArgs {
    Vec2 NodePosition{0};
  };

  static inline Ref<BuildingsMaster> Instance;

  /// Takes note of the building nodes of the chosen map.
  void TrackAllBuildingNodes() {}

  int _towerCount = 0;
  /// Towers differ by type and by upgrades.
  int _distinctTowerCount = 0;

  /// Raised once the new tower is counted.
  Event<const OnBuildingArgs&> OnNewBuildingPlaced;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
