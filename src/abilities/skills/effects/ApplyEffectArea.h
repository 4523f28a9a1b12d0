#pragma once

#include "abilities/skills/SkillStrategies.h"
#include "core/stats/Stat.h"
#include "core/types/HitPosition.h"

namespace keepward {

class Collider;
class ITargetable;
class ITargeter;

/// Acts for the skill's `Duration` on every unit in a circle around the caster, once each
/// `_lookForTargetsTimeMax`: each pass gives what it gives for one period, so a unit keeps it while
/// it stays inside and loses it soon after it leaves. The circle's diameter is the cast's `Size`.
/// The routine runs on the caster's attacker and reports once, when the time is up or the cast is
/// cancelled.
class ApplyEffectArea : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  /// What a pass does to one unit, for `time` seconds.
  virtual void ApplyEffect(float /*totalEffectValue*/, float /*time*/, Ref<Collider> /*unit*/) {}
  /// The caster itself, its own side and the other side, as the flags allow; never the dead.
  virtual bool IsValidTarget(Ref<ITargetable> targeterTarget, Ref<ITargetable> target,
                             const ITargeter* targeter) const;

  /// Both of the hero's side, the hero and the summons, or both enemies.
  static bool IsAlly(const Ref<ITargetable>& targeterTarget, const Ref<ITargetable>& target);

 protected:
  float _lookForTargetsTimeMax = 0.5f;
  bool _selfTarget = true;
  bool _enemyTarget = true;
  bool _allyTarget = true;
  HitPosition effectPosition = HitPosition::Center;

 private:
  Routine ApplyInArea(std::shared_ptr<SkillData> data, std::function<void()> finished);
  void ApplyStatInArea(const SkillData& data, float remaining);

  DESIGNER_FIELDS(ApplyEffectArea, _lookForTargetsTimeMax, _selfTarget, _enemyTarget, _allyTarget,
                  effectPosition)
};

/// A timed bonus to one stat, the cast's `StatMultiplier`, for everyone in the area.
class ApplyStatArea final : public ApplyEffectArea {
 public:
  void ApplyEffect(float totalEffectValue, float time, Ref<Collider> unit) override;

 private:
  Stat _stat = Stat::AttackPower;

  DESIGNER_FIELDS(ApplyStatArea, _stat)
};

/// Cleanses everyone in the area of their status effects.
class RemoveSEArea final : public ApplyEffectArea {
 public:
  void ApplyEffect(float totalEffectValue, float time, Ref<Collider> unit) override;
};

}  // namespace keepward
