#pragma once

#include <vector>

#include "core/combat/ITargetable.h"
#include "core/combat/ITargeter.h"
#include "core/contracts/ISaveable.h"
#include "core/types/DamageSource.h"
#include "core/types/StatusEffect.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;
class SummonSO;

/// Sums the damage that the player's side deals in a run, by where it came from: the hero's hits,
/// each family of towers, two of the hero's skills, each kind of summon, poison and burn, and what
/// is reflected onto enemies. What enemies deal is not counted.
class RunDamageTracker final : public Component, public ISaveable {
 public:
  static inline Ref<RunDamageTracker> Instance;

  /// The hint is the hit's critical flag (`HeroBaseAttack` or `HeroCriticalAttack`), or
  /// `DamageReflection` for damage that a defender reflected onto `source` itself.
  void LogDamage(const ITargeter& source, int damage, DamageSource potentialDamageSource);
  void LogDamageSkill(const ITargeter& source, int damage, const Ref<SkillSO>& skillSO);
  /// Counts only ticks on enemies.
  void LogDamageStatusEffect(const ITargetable& damageReceiver, int damage,
                             StatusEffect statusEffect);

  static DamageSource GetDamageSourceStatusEffect(StatusEffect statusEffect);
  static DamageSource GetSummonSource(const Ref<SummonSO>& summonSO);

  /// Highest first; equal totals keep the order in which they were first dealt.
  std::vector<std::pair<DamageSource, int>> GetDamageSourcesOrdered() const;
  int GetDamageBySource(DamageSource source) const { return damageBySource.value_or(source, 0); }

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override {}

 private:
  void Awake() override { Instance = this; }
  void AddDamage(DamageSource source, int damage);

  /// In the order in which the sources first dealt damage.
  OrderedMap<DamageSource, int> damageBySource;
};

}  // namespace keepward
