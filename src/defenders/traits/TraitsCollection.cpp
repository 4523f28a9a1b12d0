/*
 * Keeps one entry per owned trait and sends each gain on to what the trait targets. Offers and
 * restored saves both end in the three-argument `AddToCollection`, which updates the entry, raises
 * the event and then hands the gain to `UpdateStatModifiers`. `Awake` must run before any
 * addition, since it empties the collection and finds the hero's modifiers. The cap is checked
 * only by the `CanAddToCollection` pair.
 */
#include "defenders/traits/TraitsCollection.h"

#include "core/stats/StatModifiers.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

constexpr std::string_view kTraitsList = "traitsList";

using SavedTrait = std::tuple<std::string, int, float, int>;

}  // namespace

void TraitsCollection::Awake() {
  traitsActiveDict.clear();
  heroStatsModifiers = GetComponent<StatModifiers>();
}

void TraitsCollection::AddToCollection(const TraitRarity& offer) {
  AddToCollection(offer.GetTrait(), offer.GetLevel(), offer.GetGain());
}

void TraitsCollection::AddToCollection(const Ref<TraitSO>& trait, int level, float gain) {
  if (const auto owned = traitsActiveDict.find(trait); owned != traitsActiveDict.end()) {
    // A repeated trait keeps its slot and grows: level 2 with gain 0.1, given 1 more level and
    // 0.05, becomes level 3 with 0.15.
    owned->second.level += level;
    owned->second.gain += gain;
  } else {
    // Counted before the insertion, so the first trait gets slot 0 and the third gets slot 2.
    const int slot = FindFreeSlot();
    traitsActiveDict[trait] = {level, gain, slot};
  }
  OnTraitAdded.Raise();
  // Only this addition's gain: the earlier ones are applied already.
  UpdateStatModifiers(trait, gain);
}

bool TraitsCollection::CanAddToCollection(const TraitRarity& offer) const {
  const auto owned = traitsActiveDict.find(offer.GetTrait());
  if (owned == traitsActiveDict.end()) return true;
  // Reaching the cap exactly is allowed: with a cap of 5 and level 3 owned, an offer of 2 levels
  // passes and one of 3 does not. A trait not yet owned passes above without any look at the cap.
  return offer.GetTrait()->GetMaxLevelTrait() >= owned->second.level + offer.GetLevel();
}

bool TraitsCollection::CanAddToCollection(const TraitSO& trait) const {
  // There is no `Ref` to look up here, so the entries are searched for the same object by address.
  const auto owned = std::ranges::find_if(
      traitsActiveDict, [&trait](const auto& entry) { return entry.first.Get() == &trait; });
  if (owned == traitsActiveDict.end()) return true;
  return trait.GetMaxLevelTrait() >= owned->second.level + trait.GetMinLevelRarity();
}

void TraitsCollection::UpdateStatModifiers(const Ref<TraitSO>& trait, float gain) {
  const Target target = trait->GetTraitTarget();
  switch (target) {
    case Target::Hero:
      CustomDebug::Log("Trait {} gives the hero {}", trait->GetId(), gain);
      // A hero without `StatModifiers` still owns the trait, but no stat changes.
      if (heroStatsModifiers) heroStatsModifiers->AddTraitStatModifiers(*trait, gain);
      return;
    case Target::Castle:
    case Target::ArcherTower:
    case Target::Mortar:
    case Target::MageTower:
    case Target::BarbarianHut:
    case Target::AllTowers:
      CustomDebug::Log("Trait {} gives {} {}", trait->GetId(), target, gain);
      if (BuildingsMaster::Instance) {
        BuildingsMaster::Instance->UpdateTraitStatModifiers(trait, gain);
      } else {
        CustomDebug::Log("No buildings registry takes trait {}", trait->GetId());
      }
      return;
    // The trait stays in the collection with its level and gain; just its effect on stats is
    // missing.
    default:
      CustomDebug::Log("Trait {} aims at {}, which traits do not change", trait->GetId(), target);
  }
}

int TraitsCollection::GetLevelTrait(const Ref<TraitSO>& trait) const {
  const auto owned = traitsActiveDict.find(trait);
  return owned == traitsActiveDict.end() ? 0 : owned->second.level;
}

void TraitsCollection::InitializeHeroTraitsModifiers(StatModifiers& target) const {
  for (const auto& [trait, owned] : traitsActiveDict) {
    // Traits for the castle and the towers are skipped, as those gains travel through the
    // buildings registry.
    if (trait->GetTraitTarget() == Target::Hero) target.AddTraitStatModifiers(*trait, owned.gain);
  }
}

void TraitsCollection::DisplayTraitsCollection() const {
  for (const auto& [trait, owned] : traitsActiveDict) {
    CustomDebug::Log("Trait {}: level {}, gain {}, slot {}", trait->GetId(), owned.level,
                     owned.gain, owned.slot);
  }
}

void TraitsCollection::SaveState() {
  std::vector<SavedTrait> traitsList;
  for (const auto& [trait, owned] : traitsActiveDict) {
    // The id stands for the trait in the save, and the restore finds the object again through the
    // catalogue.
    traitsList.emplace_back(trait->GetId(), owned.level, owned.gain, owned.slot);
  }
  SaveStore::Save(kTraitsList, traitsList);
}

void TraitsCollection::LoadStateAwake() {
  const auto traitsList = SaveStore::Load(kTraitsList, std::vector<SavedTrait>());
  const auto catalogue = Content().Catalogue<TraitsListSO>();
  // Emptied first, so that saved levels do not add to levels already held here.
  traitsActiveDict.clear();
  for (const auto& [traitId, level, gain, slot] : traitsList) {
    const auto trait = catalogue ? catalogue->GetTraitById(traitId) : nullptr;
    // A trait that the game no longer has is left out, and the rest come back.
    if (!trait) {
      CustomDebug::Log("A saved trait of unknown id '{}' is left out", traitId);
      continue;
    }
    // Each trait takes the next free slot as it is added, so one that was left out leaves no gap
    // in the numbering.
    AddToCollection(trait, level, gain);
  }
  // Raised even when the saved list is empty, so listeners hear of every restore.
  OnTraitAdded.Raise();
}

}  // namespace keepward
