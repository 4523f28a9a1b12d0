#pragma once

#include "abilities/data/StatusEffectSO.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// The catalogue of status effects, one definition for each that stacks, in the order in which a
/// hit rolls them.
class StatusEffectsListSO final : public Definition {
 public:
  /// Throws for an effect that is not listed.
  Ref<StatusEffectSO> GetStatusEffectSO(StatusEffect effect) const;

  std::vector<Ref<StatusEffectSO>> AllStatusEffectsList;

 private:
  void CheckContent() const override;

  mutable OrderedMap<StatusEffect, Ref<StatusEffectSO>> statusEffectsDict;

  DESIGNER_FIELDS(StatusEffectsListSO, AllStatusEffectsList)
};

}  // namespace keepward
