#pragma once

#include "core/master_data/ItemRows.h"
#include "engine/content/Definition.h"

namespace keepward {

/// A lasting bonus to one stat of one kind of unit. Its numbers are the last row with its id.
/// TODO: its texts, picture, rarities and price, and obtaining it.
class TraitSO final : public Definition {
 public:
  bool EffectsAdditiveStat(Stat stat) const { return Effects(stat, ModifierType::Additive); }
  bool EffectsPercentageStat(Stat stat) const { return Effects(stat, ModifierType::Percentage); }
  Target GetTraitTarget() const { return traitDB.TraitTarget; }

  std::string traitId;

 private:
  void OnLoaded() override;
  bool Effects(Stat stat, ModifierType type) const {
    return traitDB.EffectStat == stat && traitDB.TraitModifierType == type;
  }

  TraitsDB traitDB;

  DESIGNER_FIELDS(TraitSO, traitId)
};

}  // namespace keepward
