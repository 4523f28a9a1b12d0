#pragma once

#include "abilities/skills/SkillStrategies.h"
#include "core/types/HitPopupsType.h"

namespace keepward {

class ITargetable;

/// Hurts or heals every target of the cast at once, and reports before it returns. A positive
/// `StatMultiplier` scales the caster's blow as the combat formulas work it out, with the critical
/// chance, armour, life steal and status effects that the skill's upgrades give; a side factor
/// spares the caster's own side as the asset says. A multiplier of 0 or less heals by that share
/// of the caster's power.
class HealthEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  /// The factor for a hit on `damageTarget` by a caster whose own target surface is `myTarget`.
  float GetDamageMultiplier(const Ref<ITargetable>& damageTarget,
                            const Ref<ITargetable>& myTarget) const;

 private:
  /// The upgrades of one cast.
  struct Activation {
    float healthChangeMultiplier = 0;
    float heroCriticalChance = 0;
    float heroLifeSteal = 0;
    float heroArmorDamage = 0;
    float applyPoison = 0;
    float applyBreak = 0;
    float applyFreeze = 0;
    float applyBurn = 0;
    /// The flat power that the cast's upgrades add to the caster's own for each status effect.
    float poisonPower = 0;
    float breakPower = 0;
    float freezePower = 0;
    float burnPower = 0;
  };

  HitPopupsType effectNormalDamageOverride = HitPopupsType::Normal;
  float _friendlyFire = 0;
  float _specieFire = 0;
  float _selfFire = 0;

  DESIGNER_FIELDS(HealthEffect, effectNormalDamageOverride, _friendlyFire, _specieFire, _selfFire)
};

}  // namespace keepward
