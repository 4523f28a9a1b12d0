/*
 * Turns one master-data row and an optional new projectile into a tower upgrade's modifiers, card
 * texts and lock state. The row is searched for once, and the status effect value is worked out at
 * the same moment and kept. Locking also depends on the map the run has reached, so it is computed
 * on each call. The option never applies itself to a tower.
 */
#include "defenders/data/TowerUpgradeSO.h"

#include "core/data/ProjectileSO.h"
#include "core/master_data/DataContainer.h"
#include "core/stats/UtilsStats.h"
#include "core/util/UtilsClass.h"
#include "engine/platform/Failure.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

const UpgradesTowersDB kNoRow;
constexpr float kBurstStatusEffectShare = 0.25f;

// Limits which stats the row's status effect may raise: a row naming a stat outside these four
// adds nothing through it.
bool IsStatusEffectPower(Stat stat) {
  return stat == Stat::PoisonPower || stat == Stat::BreakPower || stat == Stat::BurnPower ||
         stat == Stat::FreezePower;
}

}  // namespace

void TowerUpgradeSO::CheckContent() const {
  if (!HasRow()) throw Failure("UpgradesTowersDB has no row '" + towerLevelId + "'");
  if (newAnimatorController && !newProjectile) {
    throw Failure("option '" + towerLevelId + "' gives a controller without a projectile");
  }
}

// Searches afresh instead of using the kept pointer, where a failed search is hidden behind
// `kNoRow`.
bool TowerUpgradeSO::HasRow() const {
  return LastRow(DataContainer::Get().upgradesTowersData, &UpgradesTowersDB::TowerLevelId,
                 towerLevelId) != nullptr;
}

void TowerUpgradeSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  upgradesTowersDB = LastRow(DataContainer::Get().upgradesTowersData,
                             &UpgradesTowersDB::TowerLevelId, towerLevelId);
  if (!upgradesTowersDB) upgradesTowersDB = &kNoRow;
  isDataRetrieved = true;

  DisplayName = {"Descriptions", "TowerLevelId." + towerLevelId + ".DisplayName"};
  Description = {"Descriptions", "TowerLevelId." + towerLevelId + ".Description"};
  _seValue = upgradesTowersDB->StatusEffectStatPower;
  // Scaled once, when the value is stored, so repeated reads do not shrink it further: a row value
  // of 20 becomes 5 on a burst branch.
  if (_seValue > 0 && IsBurstBranch()) _seValue *= kBurstStatusEffectShare;
}

float TowerUpgradeSO::GetAdditiveModifiers(Stat stat) const {
  const UpgradesTowersDB& row = Row();
  switch (stat) {
    case Stat::AttackPower:
      return row.AttackPower;
    case Stat::AttackSpeed:
      return row.AttackSpeed;
    case Stat::AttackRangeRadius:
    case Stat::SetTargetRadius:
      return row.AttackRangeRadius;
    case Stat::NTargets:
      return static_cast<float>(row.NTargets);
    default:
      // A row that gives 8 BurnPower answers 8 for BurnPower and 0 for PoisonPower.
      return IsStatusEffectPower(stat) && stat == row.StatusEffectStat ? _seValue : 0;
  }
}

std::string TowerUpgradeSO::GetTitle() const {
  RetrieveDBData();
  return DisplayName.Get();
}

std::string TowerUpgradeSO::GetDescription() const {
  RetrieveDBData();
  // A missing description shows as no text on the card.
  return UtilsClass::GetLocalizedSentenceKeywords(
      LocalizationTables::Find(Description.table, Description.key).value_or(""));
}

bool TowerUpgradeSO::IsLockedContent() const {
  // Without a run the first map is assumed. Map 1 opens options up to level 2 and map 3 up to
  // level 4, unless the row itself is locked.
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  return Row().IsLocked || mapN + 1 < GetLevel();
}

std::string TowerUpgradeSO::GetStatValueString(Stat stat) const {
  // The projectile's factor enters only the displayed number: a modifier of 10 with a factor of
  // 1.5 shows as 15, while `GetAdditiveModifiers` still answers 10.
  const float value = GetAdditiveModifiers(stat) * GetProjectileMultiplier(stat);
  return UtilsStats::GetStatValueUnitString(stat, value, 0, 1);
}

void TowerUpgradeSO::Obtain() {
  // This call names no tower to upgrade, so it fails loudly instead of dropping the upgrade
  // unnoticed.
  throw Failure("tower options are applied through BuildingsMaster::UpgradeTower");
}

float TowerUpgradeSO::GetProjectileMultiplier(Stat stat) const {
  return newProjectile ? newProjectile->GetStatMultiplierUI(stat) : 1;
}

int TowerUpgradeSO::GetNProjectiles() const {
  // Without a new projectile the answer is 1, whatever the tower fires at present.
  return newProjectile ? newProjectile->nProjectiles : 1;
}

bool TowerUpgradeSO::IsHealingUpgrade() const { return newProjectile && newProjectile->isHealer; }

}  // namespace keepward
