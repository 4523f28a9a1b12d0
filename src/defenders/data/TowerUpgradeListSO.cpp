/*
 * Finds upgrade options in two ways: by tower kind, level and branch through an index built on
 * first use, and by option id through a plain scan of `list`. Only the first way needs the index,
 * which is rebuilt after the definition is loaded again.
 */
#include "defenders/data/TowerUpgradeListSO.h"

#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"

namespace keepward {

void TowerUpgradeListSO::CheckContent() const {
  for (const Ref<TowerUpgradeSO>& option : list) {
    if (option->GetLevel() < 2) {
      throw Failure("option '" + option->towerLevelId + "' must bring a tower to level 2 or more");
    }
  }
}

void TowerUpgradeListSO::IndexUpgrades() const {
  if (isDataRetrieved) return;
  towerLevelUpgradesDict.clear();
  for (const Ref<TowerUpgradeSO>& option : list) {
    // Appending in list order keeps the options of a level in the order of `list`.
    towerLevelUpgradesDict[option->GetTowerId()][option->GetLevel()].push_back(option);
  }
  isDataRetrieved = true;
}

TowerUpgradeListSO::Options TowerUpgradeListSO::GetTowerUpgrades(
    const BuildingTypeSO& tower, int level, std::string_view currentTowerId) const {
  IndexUpgrades();
  const auto type = towerLevelUpgradesDict.find(tower.towerId);
  // Null for an unknown kind, so that a missing kind and a missing level share one log line and
  // one empty result.
  const auto options = type == towerLevelUpgradesDict.end() ? nullptr : &type->second;
  if (!options || !options->contains(level)) {
    CustomDebug::Log("No level {} for tower {}", level, tower.towerId);
    return {};
  }
  const Options& all = options->at(level);
  if (currentTowerId.empty()) return all;
  Options open;
  for (const Ref<TowerUpgradeSO>& option : all) {
    // Containment works one way: a node on branch "B" is offered an option of branch "AB", but a
    // node on "AB" is not offered one of "B".
    if (option->towerId.empty() || option->towerId.find(currentTowerId) != std::string::npos) {
      open.push_back(option);
    }
  }
  return open;
}

Ref<TowerUpgradeSO> TowerUpgradeListSO::GetTowerUpgradeByIds(std::string_view towerLevelId,
                                                             std::string_view branchId) const {
  for (const Ref<TowerUpgradeSO>& option : list) {
    // Branches must be equal here, not merely contained. List order decides: an option without a
    // branch that stands earlier wins over a later exact match.
    if (option->towerLevelId == towerLevelId &&
        (option->towerId == branchId || option->towerId.empty())) {
      return option;
    }
  }
  CustomDebug::Log("TowerUpgradeId {} not found", towerLevelId);
  return nullptr;
}

// Ignores the branch, so among options sharing an id the first in the list is returned.
Ref<TowerUpgradeSO> TowerUpgradeListSO::GetTowerUpgradeById(std::string_view towerLevelId) const {
  for (const Ref<TowerUpgradeSO>& option : list) {
    if (option->towerLevelId == towerLevelId) return option;
  }
  CustomDebug::Log("TowerUpgradeId {} not found", towerLevelId);
  return nullptr;
}

}  // namespace keepward
