#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

class BuildingTypeSO;

/// The tower menu over a building node: the kinds of tower to build on an empty plot, or the
/// upgrade options of the tower that stands there, and the button that sells it.
/// TODO: the cards with their prices and previews, choosing one through `BuildingsMaster`, the
/// arrows to the neighbouring nodes, and counting as an open panel; so far it only remembers what
/// it was asked to show.
class TowerUI final : public ChooseUI {
 public:
  void InitialiseBuildTowerUI(Vec2 position) {
    nodePosition = position;
    isUpgradeMode = false;
    isOpen = true;
    CustomDebug::Log("The tower menu would offer the towers at {:.2f}, {:.2f}", position.x,
                     position.y);
  }
  void InitialiseUpgradeTowerUI(Ref<BuildingTypeSO> tower, int level,
                                const std::string& currentTowerId, Vec2 position) {
    nodePosition = position;
    isUpgradeMode = true;
    isOpen = true;
    upgradeTower = tower;
    upgradeLevel = level;
    upgradeBranch = currentTowerId;
  }
  /// TODO: raise the choice screen's open and close events, once each.
  void CloseUI() { isOpen = false; }

  /// The node it was opened over.
  Vec2 nodePosition{0};
  bool isUpgradeMode = false;
  bool isOpen = false;
  Ref<BuildingTypeSO> upgradeTower;
  int upgradeLevel = 0;
  std::string upgradeBranch;
};

}  // namespace keepward
