#pragma once

#include "core/types/AreaOfEffectTypes.h"
#include "engine/content/Definition.h"

namespace keepward {

/// One kind of projectile.
class ProjectileSO final : public Definition {
 public:
  bool IsAoEProjectile() const { return areaOfEffectType == AreaOfEffectTypes::Area; }

  /// A factor on the shooter's damage; below 0 it heals.
  float damageMultiplier = 0;
  AreaOfEffectTypes areaOfEffectType = AreaOfEffectTypes::Single;
  /// The radius of the splash of an `Area` projectile.
  float areaOfExplotion = 0;

  // TODO: how the projectile looks and flies.

  DESIGNER_FIELDS(ProjectileSO, damageMultiplier, areaOfEffectType, areaOfExplotion)
};

}  // namespace keepward
