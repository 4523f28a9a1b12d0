/*
 * Resolves a status effect to its definition through a map filled at the first lookup, and checks
 * that the catalogue lists each stacking effect exactly once.
 */
#include "abilities/data/StatusEffectsListSO.h"

#include "engine/platform/Failure.h"

namespace keepward {

Ref<StatusEffectSO> StatusEffectsListSO::GetStatusEffectSO(StatusEffect effect) const {
  // Once filled, the map is not rebuilt, so a definition added to the list afterwards is not
  // found.
  if (statusEffectsDict.empty()) {
    for (const auto& definition : AllStatusEffectsList) {
      statusEffectsDict[definition->GetStatusEffect()] = definition;
    }
  }
  const Ref<StatusEffectSO> found = statusEffectsDict.value_or(effect, {});
  if (!found) throw Failure(fmt::format("no status effect {} is defined", effect));
  return found;
}

void StatusEffectsListSO::CheckContent() const {
  for (const StatusEffect effect : kStackingEffects) {
    const auto count = std::ranges::count(AllStatusEffectsList, effect,
                                          [](const auto& each) { return each->GetStatusEffect(); });
    if (count != 1) {
      throw Failure(fmt::format("{} must be listed once, not {} times", effect, count));
    }
  }
  // The loop counts stacking effects alone; an entry of any other kind shows only in the total.
  if (AllStatusEffectsList.size() != 4) {
    throw Failure("only Poison, Break, Burn and Freeze can be listed");
  }
}

}  // namespace keepward
