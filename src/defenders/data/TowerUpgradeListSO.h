#pragma once

#include <map>

#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/TowerUpgradeSO.h"

namespace keepward {

/// Every upgrade option of every tower kind, indexed on first use by kind and level.
class TowerUpgradeListSO final : public Definition {
 public:
  using Options = std::vector<Ref<TowerUpgradeSO>>;

  /// The options of that kind for that level, in list order: all of them on a node without a
  /// branch, else those open to every branch and those whose branch id contains the node's.
  Options GetTowerUpgrades(const BuildingTypeSO& tower, int level,
                           std::string_view currentTowerId) const;
  /// The first option with that id whose branch is `branchId` or empty; none, with a log line, if
  /// there is no such option.
  Ref<TowerUpgradeSO> GetTowerUpgradeByIds(std::string_view towerLevelId,
                                           std::string_view branchId) const;
  /// The first option with that id, or none with a log line.
  Ref<TowerUpgradeSO> GetTowerUpgradeById(std::string_view towerLevelId) const;

  std::vector<Ref<TowerUpgradeSO>> list;

 private:
  void OnLoaded() override { isDataRetrieved = false; }
  void CheckContent() const override;
  void IndexUpgrades() const;

  mutable bool isDataRetrieved = false;
  /// Tower kind -> level -> options.
  mutable std::map<std::string, std::map<int, Options>, std::less<>> towerLevelUpgradesDict;

  DESIGNER_FIELDS(TowerUpgradeListSO, list)
};

}  // namespace keepward
