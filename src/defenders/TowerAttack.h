#pragma once

#include "core/combat/AutoAttacker.h"

namespace keepward {

class BuildingTypeSO;

/// The attacker of a tower.
/// TODO: take the nearest enemy in range, measured from the building node, and shoot it.
class TowerAttack : public AutoAttacker {
 public:
  StatusEffectSource GetStatusEffectSource(StatusEffect) const override {
    return StatusEffectSource::Tower;
  }

  /// The kind of tower; its id names the family.
  Ref<BuildingTypeSO> buildingType;

 private:
  DESIGNER_FIELDS(TowerAttack, buildingType)
};

}  // namespace keepward
