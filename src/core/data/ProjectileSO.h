#pragma once

#include "core/stats/Stat.h"
#include "core/types/AreaOfEffectTypes.h"
#include "core/types/StatusEffect.h"
#include "engine/content/Definition.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace keepward {

/// One kind of projectile.
class ProjectileSO final : public Definition {
 public:
  bool HasStatusEffect() const { return StatusEffect != keepward::StatusEffect::None; }
  /// The factor with which a shooter's stat is to be shown.
  float GetStatMultiplierUI(Stat stat) const {
    return stat == Stat::AttackPower ? damageMultiplier : 1;
  }
  bool IsAoEProjectile() const { return areaOfEffectType == AreaOfEffectTypes::Area; }

  std::string projectileName;
  /// Its top object has a `ProjectileAttack`.
  Template projectileTemplate;
  Sprite sprite;
  /// A factor on the shooter's damage; below 0 it heals.
  float damageMultiplier = 0;
  AreaOfEffectTypes areaOfEffectType = AreaOfEffectTypes::Single;
  /// The radius of the splash of an `Area` projectile.
  float areaOfExplotion = 0;
  bool isHealer = false;
  /// How long it lingers where it hit.
  float lifeAfterImpact = 0.1f;
  /// How long it may fly.
  float timeToDie = 4;
  float moveSpeed = 10;
  keepward::StatusEffect StatusEffect = keepward::StatusEffect::None;
  int nProjectiles = 1;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(ProjectileSO, projectileName, projectileTemplate, sprite, damageMultiplier,
                  areaOfEffectType, areaOfExplotion, isHealer, lifeAfterImpact, timeToDie,
                  moveSpeed, StatusEffect, nProjectiles)
};

/// The catalogue of projectiles.
class ProjectileListSO final : public Definition {
 public:
  std::vector<Ref<ProjectileSO>> list;

  DESIGNER_FIELDS(ProjectileListSO, list)
};

/// Names a kind of projectile, and does nothing else.
class ProjectileHolder final : public Component {
 public:
  Ref<ProjectileSO> buildingType;

  DESIGNER_FIELDS(ProjectileHolder, buildingType)
};

}  // namespace keepward
