/*
 * Feeds bonuses into the summon's StatModifiers and notes each one in the additive or the
 * percentage record. A cast has to call InitializeSummon first, because it empties both the
 * modifiers and the records, then give its values, then call UpdateStats. The hero-scaled methods
 * end in ApplyAdditiveStatsSummons, so what they add is recorded too. Loading replays the saved
 * records through the same two Apply methods.
 */
#include "defenders/summons/SummonStatModifiers.h"

#include "abilities/RelicsCollection.h"
#include "core/health/HealthSystem.h"
#include "core/stats/RelicsReferenceStatMod.h"
#include "core/stats/StatModifiers.h"
#include "core/util/CustomDebug.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

// The percentage record keeps the key it always had; the additive one has its own.
constexpr std::string_view kPercentageKey = "_statModifiersUnitDict";
constexpr std::string_view kAdditiveKey = "_additiveStatModifiersUnitDict";

}  // namespace

void SummonStatModifiers::FindHero() {
  // Once the hero's stats are found the search is not repeated, so calling this on each cast costs
  // little.
  if (heroStats) return;
  if (const auto hero = FindWithTag("Player")) {
    heroStats = hero->GetComponent<StatsSystem>();
    heroTraitsCollection = hero->GetComponent<TraitsCollection>();
    heroRelicsCollection = hero->GetComponent<RelicsCollection>();
  }
}

void SummonStatModifiers::Awake() {
  FindHero();
  statModifiers = GetComponent<StatModifiers>();
  stats = GetComponent<StatsSystem>();
  health = GetComponent<HealthSystem>();
  relicsReferenceStatMod = GetComponent<RelicsReferenceStatMod>();
}

void SummonStatModifiers::InitializeSummon() {
  // A pool filled before the hero arrived finds him at the first cast.
  FindHero();
  if (health) health->Revive();
  _additiveStatModifiersUnitDict = {};
  _percentageStatModifiersUnitDict = {};
  statModifiers->InitialiseStatModifiersDict();
  if (relicsReferenceStatMod) relicsReferenceStatMod->InitializeDictionaries();
  // Must come after the modifiers and records are emptied, or the relics' values would be wiped
  // with them.
  if (heroRelicsCollection) heroRelicsCollection->ActivateSummonRelics(*this);
  stats->UpdateStats();
}

void SummonStatModifiers::ApplyAdditiveStatsSummons(Stat stat, float additiveValue) {
  CustomDebug::Log("A summon gains {} {}", additiveValue, stat);
  // Gifts of the same stat merge into one entry: 5 and then 3 are recorded as 8.
  _additiveStatModifiersUnitDict[stat] += additiveValue;
  statModifiers->AddAdditiveStatModifiers(stat, additiveValue);
}

void SummonStatModifiers::ApplyAPercentageStatsSummons(Stat stat, float percentageValue) {
  CustomDebug::Log("A summon gains {} of its {}", percentageValue, stat);
  _percentageStatModifiersUnitDict[stat] += percentageValue;
  statModifiers->AddPercentageStatModifiers(stat, percentageValue);
}

void SummonStatModifiers::AddHeroScalingStatsToSummons(Stat stat, float scaleFactor) {
  // The hero's value is read at this moment, so later changes to the hero do not reach the summon.
  // A hero's 120 with a factor of 0.25 gives 30; without a hero 0 is added.
  ApplyAdditiveStatsSummons(stat, heroStats ? heroStats->GetStat(stat) * scaleFactor : 0);
}

void SummonStatModifiers::AddHeroLevelScalingStatsToSummons(Stat stat, float baseValue,
                                                            float valuePerLevel) {
  // Without a hero the level counts as 1, which leaves just the base value. A base of 10 with 2
  // per level at hero level 4 gives 10 + 3 * 2 = 16.
  const int heroLevel = heroStats ? heroStats->CurrentLevel : 1;
  ApplyAdditiveStatsSummons(stat, baseValue + static_cast<float>(heroLevel - 1) * valuePerLevel);
}

void SummonStatModifiers::UpdateStats() { stats->UpdateStats(); }

void SummonStatModifiers::SaveState(const std::string& id) {
  SaveStore::Save(id + std::string(kPercentageKey), _percentageStatModifiersUnitDict);
  SaveStore::Save(id + std::string(kAdditiveKey), _additiveStatModifiersUnitDict);
}

void SummonStatModifiers::LoadState(const std::string& id) {
  // Each record goes back to its own table, once: the tables are emptied first, so that loading
  // twice does not count twice.
  const auto percentages =
      SaveStore::Load(id + std::string(kPercentageKey), _percentageStatModifiersUnitDict);
  const auto additives =
      SaveStore::Load(id + std::string(kAdditiveKey), _additiveStatModifiersUnitDict);
  FindHero();
  // Emptied only after both loads, which use the current records as their fallback when nothing
  // was saved.
  _additiveStatModifiersUnitDict = {};
  _percentageStatModifiersUnitDict = {};
  statModifiers->InitialiseStatModifiersDict();
  // The traits write to the modifiers directly and not to the records, so they have to be applied
  // again after the emptying.
  if (heroTraitsCollection) heroTraitsCollection->InitializeHeroTraitsModifiers(*statModifiers);
  for (const auto& [stat, value] : additives) ApplyAdditiveStatsSummons(stat, value);
  for (const auto& [stat, value] : percentages) ApplyAPercentageStatsSummons(stat, value);
  stats->UpdateStats();
}

}  // namespace keepward
