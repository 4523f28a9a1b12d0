#pragma once

#include "core/contracts/IDisplayable.h"
#include "core/contracts/ITooltipDisplayable.h"
#include "core/contracts/ItemTexts.h"
#include "core/master_data/ItemRows.h"
#include "engine/content/Definition.h"
#include "engine/content/LocalizedString.h"

namespace keepward {

class TraitsListSO;

/// A lasting bonus to one stat of one kind of unit: the hero, the castle, one tower type or all
/// towers. Its numbers are the last `TraitsDB` row with its id, with one gain for each rarity; a
/// rarity whose gain is 0 is not offered. It is bought or picked as one of its offers
/// (`TraitRarity`), and owned by the hero's `TraitsCollection`.
class TraitSO final : public Definition, public IDisplayable, public ITooltipDisplayable {
 public:
  // The row's numbers.
  Stat GetStat() const { return Row().EffectStat; }
  Target GetTraitTarget() const { return Row().TraitTarget; }
  ModifierType GetModifierType() const { return Row().TraitModifierType; }
  int GetMaxLevelTrait() const { return Row().MaxN; }
  /// 0 for None.
  float GetRarityGain(Rarity rarity) const;
  bool HasRarity(Rarity rarity) const { return GetRarityGain(rarity) != 0; }
  /// Levels 1 to 4 are the four rarities; past them a quarter of the legendary gain per level.
  float GetGainLevel(int level) const;
  /// The weakest rarity it has, None if it has none.
  Rarity GetMinRarity() const;
  /// The same as a level, 999 if it has none.
  int GetMinLevelRarity() const;

  bool EffectsAdditiveStat(Stat stat) const { return Effects(stat, ModifierType::Additive); }
  bool EffectsPercentageStat(Stat stat) const { return Effects(stat, ModifierType::Percentage); }

  // As an item on screen.
  std::string GetTitle() const override;
  /// One line per rarity it has.
  std::string GetDescription() const override;
  Sprite GetImage() const override { return sprite; }
  int GetCost() const override { return Row().Cost; }
  std::string GetLevelText() const override { return GetDescriptionLevel(1); }
  bool IsLockedContent() const override { return false; }
  std::string GetStatValueString(Stat) const override { return {}; }
  /// Grants its weakest offer.
  void Obtain() override;
  std::string GetId() const override { return traitId; }
  bool HasBeenEncountered() const override;

  // As an item in a tooltip.
  std::string GetTitleLevel(int level) const override;
  /// At level 0 every rarity's line, otherwise the line of that level's gain.
  std::string GetDescriptionLevel(int level) const override;
  std::string GetTitleLevel(Rarity rarity) const;
  std::string GetDescriptionLevel(Rarity rarity) const;
  std::vector<std::string> GetExtraTooltipKeywords() const override;
  bool IsLocalized() const override;

  std::string traitId;
  Sprite sprite;

 private:
  void OnLoaded() override;
  void CheckContent() const override;
  bool Effects(Stat stat, ModifierType type) const {
    const TraitsDB& row = Row();
    return row.EffectStat == stat && row.TraitModifierType == type;
  }
  const TraitsDB& Row() const;
  void RetrieveDBData() const;
  /// "Hero Armour +5." and a line break; empty for no gain.
  std::string GainLine(float gain) const;

  mutable bool isDataRetrieved = false;
  mutable const TraitsDB* traitsDB = nullptr;
  mutable ItemTexts texts;
  mutable Ref<TraitsListSO> traitListSO;

  DESIGNER_FIELDS(TraitSO, traitId, sprite)
};

}  // namespace keepward
