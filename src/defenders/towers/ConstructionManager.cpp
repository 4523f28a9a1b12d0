/*
 * Lets the player open tower menus without pointing at a plot, and step from one plot to the next.
 * It copies the registry's nodes whenever they are tracked and sorts their positions from left to
 * right. The construction action reopens the last plot used or picks the one closest to the
 * pointer, while the tab actions close the open menu and open the neighbour's.
 */
#include "defenders/towers/ConstructionManager.h"

#include "battle_ui/towers/TowerUI.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/hero/PlayerController.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Find.h"
#include "input/GameInput.h"
#include "input/UIManager.h"

namespace keepward {

void ConstructionManager::Start() {
  if (const auto buildings = BuildingsMaster::Instance) {
    buildings->OnBuildingsTracked.Subscribe(this, &ConstructionManager::HandleBuildingsTracked);
    // Catches up when the nodes were tracked before this subscription, as that event will not be
    // repeated for them.
    if (buildings->IsTrackingBuildingNodes()) HandleBuildingsTracked();
  }
  if (const auto input = GameInput::Instance) {
    input->OnConstructionAction.Subscribe(this, &ConstructionManager::HandleConstructionAction);
    input->OnUINextTabAction.Subscribe(this, [this] { HandleStep(1); });
    input->OnUIPrevTabAction.Subscribe(this, [this] { HandleStep(-1); });
  }
  _towerUI = FindOfType<TowerUI>(Inactive::Include);
}

void ConstructionManager::HandleBuildingsTracked() {
  buildingNodesDict = {};
  for (const Ref<BuildingNode>& node : BuildingsMaster::Instance->GetAllBuildingNodes()) {
    buildingNodesDict[node->Position()] = node;
  }
  _buildingPosListOrdered.clear();
  for (const auto& [position, node] : buildingNodesDict)
    _buildingPosListOrdered.push_back(position);
  // By x, then by y for equal x: (1, 4), (-2, 3), (1, -1) become (-2, 3), (1, -1), (1, 4).
  std::ranges::stable_sort(_buildingPosListOrdered,
                           [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
}

// The registry is asked too, because its reset raises no event and leaves the old positions in
// this list.
bool ConstructionManager::HasNodes() const {
  const auto buildings = BuildingsMaster::Instance;
  return buildings && buildings->IsTrackingBuildingNodes() && !_buildingPosListOrdered.empty();
}

void ConstructionManager::EnterConstructionUI(Ref<BuildingNode> node) {
  if (node) node->BuildUpgradeTower();
}

void ConstructionManager::HandleConstructionAction() {
  if (!HasNodes()) return;
  const Ref<BuildingNode> node = GetNearestNode();
  if (!node) return;
  node->BuildUpgradeTower();
  lastOpenNodePos = node->Position();
}

// The last opened node wins over distance as long as its position is in the current map. Otherwise
// the closest to the pointer is taken, and a tie goes to the earlier in sorted order.
Ref<BuildingNode> ConstructionManager::GetNearestNode() const {
  if (const auto found = buildingNodesDict.find(lastOpenNodePos);
      found != buildingNodesDict.end() && found->second) {
    return found->second;
  }
  if (_buildingPosListOrdered.empty()) return nullptr;
  // The pointer of the mouse, the gamepad's virtual mouse or the touch.
  const Vec3 pointer = PlayerController::GetMouseWorldPos();
  const Vec2 cursor{pointer.x, pointer.y};
  const Vec2* best = nullptr;
  float bestDistance = 0;
  for (const Vec2& position : _buildingPosListOrdered) {
    const float distance = Distance(position, cursor);
    if (!best || distance < bestDistance) {
      best = &position;
      bestDistance = distance;
    }
  }
  return buildingNodesDict.value_or(*best, nullptr);
}

void ConstructionManager::HandleStep(int step) {
  if (!HasNodes() || !_towerUI) return;
  if (!UIManager::Instance || !UIManager::Instance->IsInFakeUI()) return;
  // Read before closing, and closed before stepping, since a node does not open its menu while a
  // panel is open.
  const Vec2 nodePosition = _towerUI->nodePosition;
  _towerUI->CloseUI();
  MoveBy(nodePosition, step);
}

void ConstructionManager::MoveBy(Vec2 nodePos, int step) {
  if (!HasNodes()) return;
  const auto found = std::ranges::find(_buildingPosListOrdered, nodePos);
  if (found == _buildingPosListOrdered.end()) {
    CustomDebug::Log("No node at {:.2f}, {:.2f} to step from", nodePos.x, nodePos.y);
    return;
  }
  const int n = static_cast<int>(_buildingPosListOrdered.size());
  const int index = static_cast<int>(found - _buildingPosListOrdered.begin());
  // Wraps at both ends. Adding n keeps the left operand of % from going negative: with 5 nodes, a
  // step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4.
  const Vec2 next = _buildingPosListOrdered[(index + step + n) % n];
  if (const Ref<BuildingNode> node = buildingNodesDict.value_or(next, nullptr)) {
    node->BuildUpgradeTower();
    lastOpenNodePos = next;
  }
}

}  // namespace keepward
