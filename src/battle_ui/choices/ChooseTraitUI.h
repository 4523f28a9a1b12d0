#pragma once

#include "battle_ui/ChooseUI.h"
#include "core/master_data/ItemRows.h"
#include "core/types/Rarity.h"

namespace keepward {

class StatsSystem;
class TraitRarity;
class TraitSO;
class TraitsCollection;
class TraitsListSO;

/// The choice of a trait for the hero at a rarity. Each card first draws its rarity, with chances
/// that grow with the hero's level, and then takes the next trait of a weighted random order that
/// has that rarity and may still be taken. A card shows the trait in its rarity's colours and the
/// hero's stat before and after; a rarity that was unlikely at the hero's level is celebrated.
class ChooseTraitUI : public ChooseUI {
 public:
  /// The chance of a rarity at a hero level, from the last row of that rarity.
  float GetProbability(Rarity rarity, int level) const;
  /// One rarity for each of `n` cards, at the hero's level.
  std::vector<Rarity> DrawRarities(int n) const;
  /// Legendary below `pL`, Epic below `pE + pL`, Rare below `pE + pL + pR`, else Common.
  static Rarity DrawRarityProbs(float u, float pR, float pE, float pL);

 protected:
  void Awake() override;
  void AddExtraInfoOption(const Ref<SceneObject>& card, const Ref<IDisplayable>& option) override;
  Offers DrawOptions(const Offers& candidates, int n, bool isOverride) override;

 private:
  void AddStatInfo(const Ref<SceneObject>& card, const TraitRarity& offer) const;
  void AddRarityInfo(const Ref<SceneObject>& card, Rarity rarity) const;
  bool IsLuckyEvent(Rarity rarity) const;
  int HeroLevel() const;

  std::vector<Ref<TraitRarity>> listTraitsOptions;
  std::vector<Ref<TraitSO>> listTraits;
  Ref<TraitsListSO> traitsListSO;
  Ref<TraitsCollection> traitsCollection;
  Ref<StatsSystem> heroStats;
  std::vector<RaritiesDB> raritiesData;
};

}  // namespace keepward
