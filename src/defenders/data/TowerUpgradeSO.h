#pragma once

#include "core/contracts/IDisplayable.h"
#include "core/master_data/UnitRows.h"
#include "core/stats/IStatsModifier.h"
#include "engine/content/Definition.h"
#include "engine/content/LocalizedString.h"
#include "engine/content/Template.h"

namespace keepward {

class AnimatorController;
class ProjectileSO;

/// One upgrade option of a tower kind, joined to the last `UpgradesTowersDB` row with its id: what
/// it costs, the level it brings the tower to, the stats it adds, and how the tower's look and
/// shots change when it is applied (the node makes those changes). An option with a branch id
/// (`towerId`) sets the node's branch; later options are offered only within it.
class TowerUpgradeSO final : public Definition, public IStatsModifier, public IDisplayable {
 public:
  // What it adds to the tower's stats: the row's increments, and its status-effect power to the
  // one power it names (a quarter of it on a burst branch).
  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat) const override { return 0; }

  // As a card of the tower menu.
  std::string GetTitle() const override;
  std::string GetDescription() const override;
  Sprite GetImage() const override { return sprite; }
  int GetCost() const override { return Row().Cost; }
  std::string GetLevelText() const override { return {}; }
  /// Locked by its row, or until the map before its level: level 3 opens on map 2.
  bool IsLockedContent() const override;
  std::string GetStatValueString(Stat stat) const override;
  /// Options are applied through `BuildingsMaster::UpgradeTower`: this throws.
  void Obtain() override;
  std::string GetId() const override { return towerLevelId; }
  bool HasBeenEncountered() const override { return true; }

  /// The level the tower reaches.
  int GetLevel() const { return Row().Level; }
  /// The tower kind it belongs to.
  const std::string& GetTowerId() const { return Row().TowerId; }
  /// The factor on the stat of the projectile it brings, 1 if it brings none.
  float GetProjectileMultiplier(Stat stat) const;
  int GetNProjectiles() const;
  bool IsHealingUpgrade() const;
  bool IsBurstBranch() const { return towerId.find("Burst") != std::string::npos; }
  bool HasRow() const;

  std::string towerLevelId;
  Sprite sprite;
  /// The branch: empty for an option open to every branch.
  std::string towerId;
  bool ShouldModifyCurveHeight = false;
  float CurveHeight = 0;
  // Sprites of the tower's parts "Tower" and "Cover", and a lift of "Cover".
  Sprite towerSprite;
  Sprite coverSprite;
  float deltaCoverPositionY = 0;
  /// The attacker unit moves by these, unless `unit1Pos` places it.
  float deltaUnitPositionX = 0;
  float deltaUnitPositionY = 0;
  Vec2 unit1Pos{0};
  /// Replaces the attacker unit.
  Template newShooterPrefab;
  /// Replaces every shooter's controller, together with `newProjectile`.
  Ref<AnimatorController> newAnimatorController;
  Ref<ProjectileSO> newProjectile;
  /// Given to the tower's skeletal units that have it.
  std::string skinName;
  /// Copies of the attacker unit, `unitOffsetX` apart; the second stands at `unit2Pos` if set.
  int NUnits = 0;
  float unitOffsetX = 0;
  Vec2 unit2Pos{0};
  /// The attacker unit grows by this share, and the tower takes the colour.
  float berserkerPctScale = 0;
  std::string berserkerColour;
  /// Shots grow as the unit did, and carry the aura.
  bool berserkerProjectile = false;
  /// The name of the attacker unit inside the tower.
  std::string attackerUnit;

 private:
  void OnLoaded() override { isDataRetrieved = false; }
  void CheckContent() const override;

  void RetrieveDBData() const;
  const UpgradesTowersDB& Row() const {
    RetrieveDBData();
    return *upgradesTowersDB;
  }

  mutable bool isDataRetrieved = false;
  mutable const UpgradesTowersDB* upgradesTowersDB = nullptr;
  mutable LocalizedString DisplayName;
  mutable LocalizedString Description;
  /// The status-effect power as applied.
  mutable float _seValue = 0;

  DESIGNER_FIELDS(TowerUpgradeSO, towerLevelId, sprite, towerId, ShouldModifyCurveHeight,
                  CurveHeight, towerSprite, coverSprite, deltaCoverPositionY, deltaUnitPositionX,
                  deltaUnitPositionY, unit1Pos, newShooterPrefab, newAnimatorController,
                  newProjectile, skinName, NUnits, unitOffsetX, unit2Pos, berserkerPctScale,
                  berserkerColour, berserkerProjectile, attackerUnit)
};

}  // namespace keepward
