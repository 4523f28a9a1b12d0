#include "abilities/status/StatusEffectHandler.h"

namespace keepward {

void StatusEffectHandler::ApplyStatusEffect(StatusEffect effect, int stacks) {
  const int total = std::min(GetStatusEffectStacks(effect) + stacks, _maxStacks);
  _activeStatusEffects[effect] = total;
  OnSEApplied.Raise({total, effect});
}

void StatusEffectHandler::RemoveAllSE() {
  while (!_activeStatusEffects.empty()) {
    const StatusEffect effect = _activeStatusEffects.begin()->first;
    _activeStatusEffects.erase(effect);
    OnSERemoved.Raise({0, effect});
  }
}

int StatusEffectHandler::GetStatusEffectStacks(StatusEffect effect) const {
  return HasStatusEffect(effect) ? _activeStatusEffects.at(effect) : 0;
}

StatusEffect StatusEffectHandler::GetMostIntenseStatusEffect() const {
  StatusEffect most = StatusEffect::None;
  int mostStacks = 0;
  for (const auto& [effect, stacks] : _activeStatusEffects) {
    if (stacks > mostStacks) {
      most = effect;
      mostStacks = stacks;
    }
  }
  return most;
}

}  // namespace keepward
