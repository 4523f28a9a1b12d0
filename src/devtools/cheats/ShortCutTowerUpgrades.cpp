#include "devtools/cheats/ShortCutTowerUpgrades.h"

#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/devices/Devices.h"
#include "engine/scene/World.h"

namespace keepward {

// The plot is this object or the one it stands under. A map lays its plot where it belongs only
// after making it, so the plot's place is read at the press.
void ShortCutTowerUpgrades::Awake() { buildingNode = GetComponentInParent<BuildingNode>(); }

// Each key on its own: several may act in one frame.
void ShortCutTowerUpgrades::Update() {
  const auto master = BuildingsMaster::Instance;
  if (!World::IsEditor() || !master) return;
  const Vec2 nodePosition = buildingNode ? buildingNode->Position() : Position();
  const auto& devices = World::Get<Devices>();
  if (devices.WasKeyPressed(Key::Digit0) && tower) master->BuildNew(nodePosition, tower, false);
  const std::pair<Key, const Ref<TowerUpgradeSO>*> upgrades[] = {{Key::Digit1, &upgrade_Buton1},
                                                                 {Key::Digit2, &upgrade_Buton2},
                                                                 {Key::Digit3, &upgrade_Buton3}};
  for (const auto& [key, upgrade] : upgrades) {
    if (devices.WasKeyPressed(key) && *upgrade) master->UpgradeTower(nodePosition, *upgrade, false);
  }
}

}  // namespace keepward
