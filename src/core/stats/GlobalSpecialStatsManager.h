#pragma once

#include "core/stats/SpecialStat.h"
#include "core/types/StatusEffect.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The special stats that hold for the whole run: longer status effects, discounts and the like.
class GlobalSpecialStatsManager final : public Component {
 public:
  static inline Ref<GlobalSpecialStatsManager> Instance;

  /// Replaces any earlier value.
  void AddSpecialStat(SpecialStat stat, float value) { _specialStatsDict[stat] = value; }
  float GetSpecialStatValue(SpecialStat stat) const { return _specialStatsDict.value_or(stat, 0); }

  /// Whether towers leave a target that already has full stacks of their effect.
  bool ShouldApplySEPrio() const { return GetSpecialStatValue(SpecialStat::TowSEPrio) > 0; }
  /// In seconds.
  float GetSEExtraDuration(StatusEffect effect) const;

 private:
  void Awake() override;

  OrderedMap<SpecialStat, float> _specialStatsDict;
};

}  // namespace keepward
