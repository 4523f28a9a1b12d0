/*
 * Keeps a running sum per stat, so that a stat query is one table read however many upgrades were
 * taken.
 */
#include "defenders/towers/TowerUpgradesCollection.h"

#include "defenders/data/TowerUpgradeSO.h"

namespace keepward {

void TowerUpgradesCollection::AddUpgrade(Ref<TowerUpgradeSO> upgrade) {
  towerUpgradesList.push_back(upgrade);
  for (const Stat stat : kAllStats)
    totalAdditiveModsDict[stat] += upgrade->GetAdditiveModifiers(stat);
  // Comes last, so that the update finds the new sums.
  if (statsSystem) statsSystem->UpdateStats();
}

}  // namespace keepward
