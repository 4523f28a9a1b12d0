#pragma once

#include "core/contracts/IDisplayable.h"
#include "core/contracts/ITooltipDisplayable.h"
#include "core/contracts/ItemTexts.h"
#include "core/types/Currency.h"
#include "core/types/DropType.h"
#include "engine/content/Definition.h"

namespace keepward {

class ChooseUI;

/// A reward that the player may pick after a cleared wave. Its amount and its draw weights, at the
/// first and at the last wave of a map, are the last `WaveRewardsDB` row with its id; what it
/// gives is up to its kind. Its title and its description are the same text, the description with
/// its numbers filled in.
class WaveRewardsSO : public Definition, public IDisplayable, public ITooltipDisplayable {
 public:
  /// The weight after wave `waveNumber` of a map of `lastWaveNumber` waves: that of the first wave
  /// moved evenly towards that of the last.
  float GetProb(int waveNumber, int lastWaveNumber) const;
  float GetValue() const;

  // As an item on offer.
  std::string GetTitle() const override { return GetDescriptionLevel(0); }
  std::string GetDescription() const override { return GetDescriptionLevel(0); }
  Sprite GetImage() const override { return sprite; }
  int GetCost() const override { return 0; }
  std::string GetLevelText() const override { return {}; }
  bool IsLockedContent() const override { return false; }
  /// No screen asks a reward for a stat.
  std::string GetStatValueString(Stat stat) const override;
  void Obtain() override {}
  /// Whether taking it now would give the player anything.
  virtual bool HasSomethingToGive() const { return true; }
  std::string GetId() const override { return waveRewardId; }
  bool HasBeenEncountered() const override { return true; }

  // As an item in a tooltip.
  std::string GetTitleLevel(int level) const override { return GetDescriptionLevel(level); }
  /// "{value}" is the amount, "{valuePct}" the amount in per cent.
  std::string GetDescriptionLevel(int level) const override;
  std::vector<std::string> GetExtraTooltipKeywords() const override { return {}; }
  bool IsLocalized() const override;

  std::string waveRewardId;
  Sprite sprite;

 protected:
  void OnLoaded() override;
  void CheckContent() const override;
  /// Reads the row and follows the texts, once.
  void RetrieveDBData() const;

 private:
  mutable bool isDataRetrieved = false;
  mutable float value = 0;
  mutable float probW1 = 0;
  mutable float probWN = 0;
  mutable ItemTexts texts;

  DESIGNER_FIELDS(WaveRewardsSO, waveRewardId, sprite)
};

/// A reward of Gold or Resources, which fly in as coins, or a lasting rise of the production of
/// Resources.
class CurrencyWaveRewardsSO final : public WaveRewardsSO {
 public:
  void Obtain() override;

  Currency currency = Currency::Gold;
  /// Raises the production for good rather than granting the amount once.
  bool prodRate = false;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(CurrencyWaveRewardsSO, currency, prodRate)
};

/// A reward that is a further choice: of a trait, a skill upgrade or a relic on its own screen, or
/// a weapon drawn at random by the map's chances of each level and shown before it is handed over.
class ChooseDropWaveRewardsSO final : public WaveRewardsSO {
 public:
  void Obtain() override;
  /// A choice whose screen has nothing to offer, such as an upgrade for a hero without a skill,
  /// gives nothing.
  bool HasSomethingToGive() const override;
  /// The weapon goes to the hero once the popup that shows it closes. Nothing without a weapon to
  /// draw.
  void ObtainRandomWeapon();

  DropType dropType = DropType::Trait;
  /// The screen that it opened last.
  Ref<ChooseUI> chooseUI;

 private:
  DESIGNER_FIELDS(ChooseDropWaveRewardsSO, dropType)
};

}  // namespace keepward
