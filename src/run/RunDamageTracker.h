#pragma once

#include "core/combat/ITargeter.h"
#include "core/types/DamageSource.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Sums the damage that the player's side deals in a run, by where it came from.
/// TODO: the damage of towers, summons, skills and status effects; keeping the sums in the saved
/// run.
class RunDamageTracker final : public Component {
 public:
  static inline Ref<RunDamageTracker> Instance;

  /// The hint says whether the hit was critical, or was reflected onto `source` itself.
  void LogDamage(const ITargeter& source, int damage, DamageSource potentialDamageSource);
  int GetDamageBySource(DamageSource source) const { return damageBySource.value_or(source, 0); }

 private:
  void Awake() override { Instance = this; }

  OrderedMap<DamageSource, int> damageBySource;
};

}  // namespace keepward
