#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class BuildingTypeSO;
class EnemyTypeSO;
class ProceduralMapsGenerator;
class TowerUpgradeSO;

/// Placed in a scene by hand to look at towers at work: once the buildings registry tracks the
/// nodes of a generated map, it builds its towers on them, for free and in the registry's order,
/// and then sends enemies along the map's first path, one every `spawnInterval` seconds.
class TowersPreview final : public Component {
 public:
  struct Build {
    Ref<BuildingTypeSO> tower;
    /// Applied in order.
    std::vector<Ref<TowerUpgradeSO>> upgrades;

    DESIGNER_FIELDS(Build, tower, upgrades)
  };

  Ref<ProceduralMapsGenerator> generator;
  std::vector<Build> builds;
  std::vector<Ref<EnemyTypeSO>> enemies;
  float spawnInterval = 1;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(TowersPreview, generator, builds, enemies, spawnInterval)
};

}  // namespace keepward
