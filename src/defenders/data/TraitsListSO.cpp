/*
 * Keeps the traits and builds their shared offers on first request. The list owns the offers; the
 * dictionary and the returned vectors refer to the same objects.
 */
#include "defenders/data/TraitsListSO.h"

#include "engine/platform/Failure.h"

namespace keepward {

Ref<TraitSO> TraitsListSO::GetTraitById(std::string_view traitId) const {
  const auto found = std::ranges::find_if(
      traitsList, [traitId](const Ref<TraitSO>& trait) { return trait->GetId() == traitId; });
  return found == traitsList.end() ? nullptr : *found;
}

void TraitsListSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  traitRarityList.clear();
  traitRarityDict.clear();
  for (const auto& trait : traitsList) {
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
      // A trait with gains for Rare and Epic alone yields two offers.
      if (!trait->HasRarity(rarity)) continue;
      auto offer = TraitRarity::CreateInstance(trait, rarity);
      // Indexed before the move below, which leaves the local pointer null.
      traitRarityDict[offer->GetId()] = offer.get();
      traitRarityList.push_back(std::move(offer));
    }
  }
  isDataRetrieved = true;
}

std::vector<Ref<TraitRarity>> TraitsListSO::GetTraitRarityList() const {
  RetrieveDBData();
  std::vector<Ref<TraitRarity>> offers;
  for (const auto& offer : traitRarityList) offers.emplace_back(offer.get());
  return offers;
}

Ref<TraitRarity> TraitsListSO::GetTraitRarity(const TraitSO& trait, Rarity rarity) const {
  RetrieveDBData();
  // The key must be built exactly as CreateInstance builds the offer's id, or the lookup finds
  // nothing.
  return traitRarityDict.value_or(fmt::format("{0}_{1}", trait.GetId(), rarity), nullptr);
}

void TraitsListSO::CheckContent() const {
  for (std::size_t i = 0; i < traitsList.size(); ++i) {
    // Comparing with earlier entries only tests each pair once and never a trait with itself.
    for (std::size_t j = 0; j < i; ++j) {
      if (traitsList[i]->GetId() == traitsList[j]->GetId()) {
        throw Failure("TraitsListSO lists '" + traitsList[i]->GetId() + "' twice");
      }
    }
  }
}

}  // namespace keepward
