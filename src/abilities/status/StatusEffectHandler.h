#pragma once

#include "core/types/StatusEffect.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Keeps the stacks of poison, break, burn and freeze on a unit.
/// TODO: let stacks expire, hurt, weaken and slow; show their visuals; cleanse them at death.
class StatusEffectHandler final : public Component {
 public:
  /// An effect, and how many stacks of it the unit now has.
  struct OnSEStacksArgs {
    int NStacks = 0;
    keepward::StatusEffect StatusEffect = keepward::StatusEffect::None;
  };

  void ApplyStatusEffect(StatusEffect effect, int stacks);
  void RemoveAllSE();
  bool HasStatusEffect(StatusEffect effect) const { return _activeStatusEffects.contains(effect); }
  int GetStatusEffectStacks(StatusEffect effect) const;
  bool HasMaxStacks(StatusEffect effect) const {
    return GetStatusEffectStacks(effect) >= _maxStacks;
  }
  /// The effect with the most stacks, the first met on ties, or `None`.
  StatusEffect GetMostIntenseStatusEffect() const;

  Event<const OnSEStacksArgs&> OnSEApplied;
  Event<const OnSEStacksArgs&> OnSERemoved;

 private:
  static constexpr int _maxStacks = 20;

  OrderedMap<StatusEffect, int> _activeStatusEffects;
};

}  // namespace keepward
