#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class BuildingNode;
class BuildingTypeSO;
class TowerUpgradeSO;

/// A developer's quick hands on the tower plot it stands on or under: under `--developer`, key 0
/// builds `tower` there and keys 1, 2 and 3 apply the upgrades set for them, each paid in
/// Resources whether or not they can be afforded. Every plot holds one, switched off, on its child
/// "DevShortcuts".
class ShortCutTowerUpgrades final : public Component {
 public:
  Ref<BuildingTypeSO> tower;
  Ref<TowerUpgradeSO> upgrade_Buton1;
  Ref<TowerUpgradeSO> upgrade_Buton2;
  Ref<TowerUpgradeSO> upgrade_Buton3;

 private:
  void Awake() override;
  void Update() override;

  Ref<BuildingNode> buildingNode;

  DESIGNER_FIELDS(ShortCutTowerUpgrades, tower, upgrade_Buton1, upgrade_Buton2, upgrade_Buton3)
};

}  // namespace keepward
