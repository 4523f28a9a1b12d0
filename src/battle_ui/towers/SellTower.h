#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class BuildingNode;
class Text;
class TowerUI;

/// The tower menu's sell button: it shows what the tower on the menu's node gives back, and
/// removes the tower for that amount of Resources, which fly to their counter. Over an empty plot
/// the button hides.
class SellTower final : public Component {
 public:
  void Sell();

  int GetSellAmount() const { return _sellAmount; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void HandleOpen();

  /// The amount text, the child "Amount".
  Ref<Text> _sellAmountText;
  Ref<TowerUI> _towerUI;
  int _sellAmount = 0;
  Ref<BuildingNode> _activeBuildingNode;
  Vec2 _activeBuildingNodePos{0};
};

}  // namespace keepward
