#pragma once

#include "defenders/data/TraitSO.h"

namespace keepward {

/// One offer of a trait: the trait at one rarity, which sets its level and its gain. The catalogue
/// makes one of each and every screen shares it.
class TraitRarity final : public Object, public IDisplayable, public ITooltipDisplayable {
 public:
  static std::unique_ptr<TraitRarity> CreateInstance(Ref<TraitSO> trait, Rarity rarity);

  Ref<TraitSO> GetTrait() const { return trait; }
  Rarity GetRarity() const { return rarity; }
  /// 1 to 4.
  int GetLevel() const;
  float GetGain() const { return trait->GetRarityGain(rarity); }
  Stat GetStat() const { return trait->GetStat(); }

  // As an item on screen.
  std::string GetTitle() const override { return trait->GetTitle(); }
  std::string GetDescription() const override { return trait->GetDescriptionLevel(rarity); }
  Sprite GetImage() const override { return trait->GetImage(); }
  int GetCost() const override { return trait->GetCost(); }
  std::string GetLevelText() const override { return GetTitle(); }
  bool IsLockedContent() const override { return trait->IsLockedContent(); }
  std::string GetStatValueString(Stat) const override { return {}; }
  void Obtain() override;
  /// The trait's id, "_" and the rarity: "HeroGuard_Epic".
  std::string GetId() const override { return traitRarityId; }
  bool HasBeenEncountered() const override { return trait->HasBeenEncountered(); }

  // As an item in a tooltip: always at its own rarity.
  std::string GetTitleLevel(int) const override { return trait->GetTitleLevel(rarity); }
  std::string GetDescriptionLevel(int) const override { return trait->GetDescriptionLevel(rarity); }
  std::vector<std::string> GetExtraTooltipKeywords() const override {
    return trait->GetExtraTooltipKeywords();
  }
  bool IsLocalized() const override { return trait->IsLocalized(); }

 private:
  Ref<TraitSO> trait;
  Rarity rarity = Rarity::None;
  std::string traitRarityId;
};

}  // namespace keepward
