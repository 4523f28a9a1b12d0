#pragma once

#include "core/combat/AutoAttacker.h"
#include "engine/math/Color.h"

namespace keepward {

class BuildingTypeSO;

/// The attacker of one shooter of a tower. Its stats are the tower's and every range counts from
/// the building node; it takes targets exactly as far as it shoots, and may prefer enemies that
/// do not yet carry all the stacks of its projectile's status effect. `Attack` only starts the
/// animation, announcing the direction; the shot leaves when the animation (or `MortarAnimator`)
/// calls `AutoHit` or one of the fire points.
class TowerAttack : public AutoAttacker {
 public:
  struct OnAttackArgs {
    /// From the tower's centre to the target's feet; zero when they are within 1e-5.
    Vec2 lookDirection{0};
  };

  bool IsHealer() const override;
  Vec2 MyAttackPosition() const override { return _projectileSpawnPosition; }
  StatusEffectSource GetStatusEffectSource(StatusEffect) const override {
    return StatusEffectSource::Tower;
  }
  /// The building node under the tower's slot, else the unit itself.
  Vec2 MyCenterPosition() const override;

  /// Fires at the target if it is still alive and within reach, and otherwise stops the attack.
  void AutoHit() override;
  // From the fire points under "CharacterGFX/ArrowsFirePoints", or "projectileSpawnPosition{n}".
  void ShootMid() override;
  void ShootDown() override;
  void ShootUp() override;
  void ShootPosition(int position) override;

  /// Reads the spawn point again, after the unit moved.
  void UpdateProjectileSpawnPosition();
  void OverrideProjectile(float pctScale, Color newColour, bool activateAura);
  void UpgradeProjectile(Ref<ProjectileSO> newProjectile) { projectile = newProjectile; }
  void SetProjectileCurveHeight(float height) { _curveHeight = height; }
  /// Fires what `other` fires, as `other` fires it: for a copy of a unit.
  void CopyShotFrom(const TowerAttack& other);

  Ref<BuildingTypeSO> GetAttackerTower() const { return buildingType; }
  Ref<ProjectileSO> GetProjectile() const { return projectile; }
  float GetProjectileCurveHeight() const { return _curveHeight; }
  /// The target is alive and within the attack range, with its margin.
  bool CanHit() const { return IsTargetAlive() && IsInAttackRangeOffset(target); }

  Event<const OnAttackArgs&> OnAttack;
  Event<> OnStopAttack;

  /// The kind of tower, from the `BuildingTypeHolder` above; its id names the family.
  Ref<BuildingTypeSO> buildingType;

 protected:
  void Awake() override;
  void StatsSystem_OnStatsChanged() override;
  void Attack() override;
  void LookForTargets() override;

 private:
  void ShootFrom(std::string_view firePoint);

  Vec2 _projectileSpawnPosition{0};
  Ref<ProjectileSO> projectile;
  float _curveHeight = 0;
  float projectilePctScale = 0;
  Color projectileNewColour;
  bool activateAura = false;

  DESIGNER_FIELDS(TowerAttack, activateAura)
};

}  // namespace keepward
