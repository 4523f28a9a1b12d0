#pragma once

#include <memory>

#include "defenders/data/TraitRarity.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// The catalogue of traits, and of their offers: one for each rarity that each trait has, made
/// once.
class TraitsListSO final : public Definition {
 public:
  const std::vector<Ref<TraitSO>>& GetTraitList() const { return traitsList; }
  /// The first trait with that id, or null.
  Ref<TraitSO> GetTraitById(std::string_view traitId) const;
  /// Makes the offers, unless they are made.
  void RetrieveDBData() const;
  std::vector<Ref<TraitRarity>> GetTraitRarityList() const;
  /// Null when the trait has no such rarity.
  Ref<TraitRarity> GetTraitRarity(const TraitSO& trait, Rarity rarity) const;

  std::vector<Ref<TraitSO>> traitsList;

 private:
  void OnLoaded() override { isDataRetrieved = false; }
  void CheckContent() const override;

  mutable std::vector<std::unique_ptr<TraitRarity>> traitRarityList;
  mutable OrderedMap<std::string, Ref<TraitRarity>> traitRarityDict;
  mutable bool isDataRetrieved = false;

  DESIGNER_FIELDS(TraitsListSO, traitsList)
};

}  // namespace keepward
