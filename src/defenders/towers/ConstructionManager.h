#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class BuildingNode;
class TowerUI;

/// Lets the player reach the building nodes without pointing at them: a construct action opens
/// the tower menu on the last node it opened, or on the one nearest the cursor, and while the menu
/// is open the actions step it to the next or previous node, from left to right.
class ConstructionManager final : public Component {
 public:
  static inline Ref<ConstructionManager> Instance;

  /// Opens the menu of the node after the one at `nodePos`, wrapping round.
  void MoveRight(Vec2 nodePos) { MoveBy(nodePos, 1); }
  void MoveLeft(Vec2 nodePos) { MoveBy(nodePos, -1); }
  void EnterConstructionUI(Ref<BuildingNode> node);

  /// By x, then by y.
  const std::vector<Vec2>& GetOrderedPositions() const { return _buildingPosListOrdered; }

 private:
  void Awake() override { Instance = this; }
  void Start() override;

  void HandleBuildingsTracked();
  void HandleConstructionAction();
  void HandleStep(int step);
  void MoveBy(Vec2 nodePos, int step);
  Ref<BuildingNode> GetNearestNode() const;
  /// Between maps the registry tracks no node, and the nodes of the last map are gone.
  bool HasNodes() const;

  OrderedMap<Vec2, Ref<BuildingNode>> buildingNodesDict;
  std::vector<Vec2> _buildingPosListOrdered;
  Ref<TowerUI> _towerUI;
  Vec2 lastOpenNodePos{0};
};

}  // namespace keepward
