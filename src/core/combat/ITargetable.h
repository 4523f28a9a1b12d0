#pragma once

#include "core/combat/ITargeter.h"

namespace keepward {

class StatsSystem;

/// A unit as attackers, skills and status effects see it. Area queries find it through a trigger
/// collider on the same object.
class ITargetable {
 public:
  virtual ~ITargetable() = default;

  /// The middle of the body, where blows land.
  virtual Vec2 GetLocation() const = 0;
  /// The feet, from which every distance is measured.
  virtual Vec2 GetGroundLocation() const = 0;
  virtual Vec2 GetDamagePopupLocation() const = 0;
  virtual Vec2 GetClosestColliderPointTo(Vec2 point) const = 0;
  virtual bool IsTargetableBy(const ITargeter& targeter) const = 0;
  /// `damage` is final: armour and the like are already taken into account.
  virtual void OnAttacked(int damage, bool isCritical) = 0;
  virtual void OnApplyStatusEffect(StatusEffect effect, int nStacks) = 0;
  /// How much of a hit it has the hit points to take, or of a negative one the room to heal.
  virtual int GetDamageReceived(int damage) const = 0;
  virtual void OnHealed(int healAmount) = 0;
  /// With no `other`: whether it is targeting nothing.
  virtual bool IsTargeting(Ref<ITargetable> other) const = 0;
  virtual bool IsDead() const = 0;
  /// The size of its targeting box.
  virtual Vec2 GetCenterWidthHeightDimensions() const = 0;
  virtual float GetAttackRangeRadius() const = 0;
  virtual Ref<StatsSystem> GetUnitStats() const = 0;
  virtual void SwitchUntargetable(bool untargetable) = 0;
  virtual StatusEffectSource GetStatusEffectSource(StatusEffect effect) const = 0;
  virtual bool HasStatusEffect(StatusEffect effect, StatusEffectSource source) const = 0;
  virtual bool HasMaxStacksStatusEffect(StatusEffect effect) const = 0;
  /// The effect with the most stacks, or `None`.
  virtual StatusEffect GetMostIntenseStatusEffect() const = 0;
  virtual bool IsTauntableBy(const ITargeter& targeter) const = 0;
  virtual bool IsTaunted() const = 0;
  /// Hands the taunt on to the unit's attacker.
  virtual void OnTaunted(Ref<ITargetable> taunter, float time, float distance) = 0;

  bool IsEnemy() const {
    return GetStatusEffectSource(StatusEffect::None) == StatusEffectSource::Enemy;
  }
};

}  // namespace keepward
