#include "abilities/data/StatusEffectsListSO.h"

#include "engine/platform/Failure.h"

namespace keepward {

Ref<StatusEffectSO> StatusEffectsListSO::GetStatusEffectSO(StatusEffect effect) const {
  for (const auto& definition : AllStatusEffectsList) {
    if (definition->GetStatusEffect() == effect) return definition;
  }
  throw Failure(fmt::format("no status effect {} is defined", effect));
}

}  // namespace keepward
