/*
 * Derives stat amounts from the hero's current stats. Each mod is kept as a recipe of reference
 * stat, target stat and factor, and all recipes are worked out again whenever one is added or a
 * hero stat changes.
 */
#include "core/stats/RelicsReferenceStatMod.h"

#include "engine/scene/Find.h"

namespace keepward {

void RelicsReferenceStatMod::Awake() {
  statsSystem = GetComponent<StatsSystem>();
  if (const auto hero = FindWithTag("Player")) {
    heroStats = hero->GetComponent<StatsSystem>();
    heroStats->OnStatChanged.Subscribe(this, &RelicsReferenceStatMod::Recompute);
  }
}

void RelicsReferenceStatMod::AddAdditiveStatMod(Stat referenceStat, Target targetReference,
                                                Stat stat, float value) {
  // Only the hero can be a reference; a mod with any other target is dropped.
  if (targetReference != Target::Hero) return;
  additiveStatModCreators.push_back({referenceStat, stat, value});
  Recompute();
}

void RelicsReferenceStatMod::AddPercentageStatMod(Stat referenceStat, Target targetReference,
                                                  Stat stat, float value) {
  if (targetReference != Target::Hero) return;
  percentageStatModCreators.push_back({referenceStat, stat, value});
  Recompute();
}

void RelicsReferenceStatMod::InitializeDictionaries() {
  additiveStatModCreators.clear();
  percentageStatModCreators.clear();
  additiveStatMods.clear();
}

void RelicsReferenceStatMod::Recompute() {
  OrderedMap<Stat, float> amounts;
  for (const auto* creators : {&additiveStatModCreators, &percentageStatModCreators}) {
    for (const Creator& creator : *creators) {
      // Recipes for the same stat add up: 0.1 of a hero stat at 50 and 0.2 of one at 10 give 5 + 2
      // = 7.
      amounts[creator.stat] += creator.factor * heroStats->GetStat(creator.referenceStat);
    }
  }
  // On the hero itself the update comes straight back here; this test is what ends that.
  if (amounts == additiveStatMods || !statsSystem) return;
  // Stored before the update, so that a call coming back from it compares against the new amounts.
  additiveStatMods = std::move(amounts);
  statsSystem->UpdateStats();
}

}  // namespace keepward
