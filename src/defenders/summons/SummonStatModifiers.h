#pragma once

#include "core/contracts/ISaveableId.h"
#include "core/stats/Stat.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class HealthSystem;
class RelicsCollection;
class RelicsReferenceStatMod;
class StatModifiers;
class StatsSystem;
class TraitsCollection;

/// Gives a summon its numbers, which its kind's row and the hero's level and stats decide as it is
/// cast. Every value goes into the summon's own `StatModifiers`, and is also kept in one of two
/// records, additive and percentage, that are saved, so that a restored summon comes back as
/// strong as it was. Its presence is what marks a unit as a summon.
class SummonStatModifiers final : public Component, public ISaveableId {
 public:
  /// Makes a summon taken from its pool fresh: full hit points, no values, the owned summon
  /// relics applied again.
  void InitializeSummon();

  void ApplyAdditiveStatsSummons(Stat stat, float additiveValue);
  void ApplyAPercentageStatsSummons(Stat stat, float percentageValue);
  /// Adds that share of the hero's current value of the stat.
  void AddHeroScalingStatsToSummons(Stat stat, float scaleFactor);
  /// Adds `baseValue`, and `valuePerLevel` for each level of the hero above the first.
  void AddHeroLevelScalingStatsToSummons(Stat stat, float baseValue, float valuePerLevel);
  /// Once, after all the values of a cast are given.
  void UpdateStats();

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

  const OrderedMap<Stat, float>& GetAdditiveRecord() const {
    return _additiveStatModifiersUnitDict;
  }
  const OrderedMap<Stat, float>& GetPercentageRecord() const {
    return _percentageStatModifiersUnitDict;
  }

 private:
  void Awake() override;
  void FindHero();

  Ref<StatsSystem> heroStats;
  Ref<TraitsCollection> heroTraitsCollection;
  Ref<RelicsCollection> heroRelicsCollection;
  Ref<StatModifiers> statModifiers;
  Ref<StatsSystem> stats;
  Ref<HealthSystem> health;
  Ref<RelicsReferenceStatMod> relicsReferenceStatMod;
  OrderedMap<Stat, float> _additiveStatModifiersUnitDict;
  OrderedMap<Stat, float> _percentageStatModifiersUnitDict;
};

}  // namespace keepward
