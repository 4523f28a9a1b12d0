/*
 * Adds up a unit's lasting gains in one additive and one percentage table, which StatsSystem reads
 * through IStatsModifier. The trait and relic methods end in UpdateStats; the reset raises
 * nothing.
 */
#include "core/stats/StatModifiers.h"

#include "defenders/data/TraitSO.h"

namespace keepward {

void StatModifiers::InitialiseStatModifiersDict() {
  totalAdditiveModsDict = {};
  totalPercentageModsDict = {};
}

void StatModifiers::AddTraitStatModifiers(const TraitSO& trait, float gain) {
  for (const Stat stat : kAllStats) {
    if (trait.EffectsAdditiveStat(stat)) AddAdditiveStatModifiers(stat, gain);
    if (trait.EffectsPercentageStat(stat)) AddPercentageStatModifiers(stat, gain);
  }
  // One raise after the loop covers all the stats the trait touched.
  statsSystem->UpdateStats();
}

void StatModifiers::AddRelicAdditiveStatModifiers(Stat stat, float value) {
  AddAdditiveStatModifiers(stat, value);
  statsSystem->UpdateStats();
}

void StatModifiers::AddRelicPercentageStatModifiers(Stat stat, float value) {
  AddPercentageStatModifiers(stat, value);
  statsSystem->UpdateStats();
}

}  // namespace keepward
