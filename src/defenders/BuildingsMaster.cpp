/*
 * Collects the building nodes of the chosen map into a registry keyed by position and hands them
 * out as a list.
 */
#include "defenders/BuildingsMaster.h"

#include "core/util/CustomDebug.h"
#include "defenders/BuildingNode.h"
#include "run/RunManager.h"

namespace keepward {

void BuildingsMaster::TrackAllBuildingNodes() {
  // A registry that exists, even an empty one, ends the call here until ResetBuildings discards
  // it.
  if (_buildingNodes) return;
  _buildingNodes.emplace();
  const Ref<SceneObject> chosenMap =
      RunManager::Instance ? RunManager::Instance->GetChosenMap() : nullptr;
  if (!chosenMap) return;
  for (const Ref<BuildingNode>& node : chosenMap->GetComponentsInChildren<BuildingNode>()) {
    (*_buildingNodes)[node->Position()] = node;
    CustomDebug::Log("Tracking building node at {:.2f}, {:.2f}", node->Position().x,
                     node->Position().y);
  }
  OnBuildingsTracked.Raise();
}

std::vector<Ref<BuildingNode>> BuildingsMaster::GetAllBuildingNodes() const {
  std::vector<Ref<BuildingNode>> nodes;
  // Before tracking, or after a reset, the list is empty.
  if (!_buildingNodes) return nodes;
  for (const auto& [position, node] : *_buildingNodes) nodes.push_back(node);
  return nodes;
}

}  // namespace keepward
