#pragma once

#include "core/master_data/AbilityRows.h"
#include "engine/content/Definition.h"

namespace keepward {

/// One of the status effects that stack. Its numbers are the first row with its id.
/// TODO: what it looks and sounds like on a unit.
class StatusEffectSO final : public Definition {
 public:
  StatusEffect GetStatusEffect() const { return effectDB.StatusEffect; }
  /// The stat that applies it.
  Stat GetStat() const { return effectDB.Stat; }
  Stat GetResisStat() const { return effectDB.ResisStat; }

  std::string StatusEffectId;

 private:
  void OnLoaded() override;

  StatusEffectsDB effectDB;

  DESIGNER_FIELDS(StatusEffectSO, StatusEffectId)
};

}  // namespace keepward
