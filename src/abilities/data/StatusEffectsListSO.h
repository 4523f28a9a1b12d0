#pragma once

#include "abilities/data/StatusEffectSO.h"

namespace keepward {

/// The catalogue of status effects, in the order in which a hit rolls them.
class StatusEffectsListSO final : public Definition {
 public:
  /// Throws for an effect that is not listed.
  Ref<StatusEffectSO> GetStatusEffectSO(StatusEffect effect) const;

  std::vector<Ref<StatusEffectSO>> AllStatusEffectsList;

  DESIGNER_FIELDS(StatusEffectsListSO, AllStatusEffectsList)
};

}  // namespace keepward
