#pragma once

#include "core/types/StatusEffect.h"
#include "core/types/StatusEffectSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace keepward {

class ITargetable;

/// An attacker as its targets see it.
class ITargeter {
 public:
  virtual ~ITargeter() = default;

  virtual bool IsDead() const = 0;
  virtual bool IsHealer() const = 0;
  /// Where its attacks start.
  virtual Vec2 MyAttackPosition() const = 0;
  virtual bool IsTaunted() const = 0;
  /// Makes it attack `taunter` until the time is up or the taunter is further than the distance.
  virtual void Taunt(Ref<ITargetable> taunter, float time, float distance) = 0;
  virtual StatusEffectSource GetStatusEffectSource(StatusEffect effect) const = 0;

  bool IsEnemy() const {
    return GetStatusEffectSource(StatusEffect::None) == StatusEffectSource::Enemy;
  }
};

}  // namespace keepward
