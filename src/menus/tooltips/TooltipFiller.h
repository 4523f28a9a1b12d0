#pragma once

#include "core/contracts/ITooltipDisplayable.h"
#include "core/types/Rarity.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {

class BuildingTypeSO;
class StatsSystem;

/// Writes an item's title, text and picture into the tooltip trigger beside it, in the style of
/// the item's rarity.
class TooltipFiller final : public Component {
 public:
  Ref<TooltipTrigger> GetTooltipTrigger() const { return tooltipTrigger; }
  /// With rarity None the trigger keeps its style.
  void SetDisplayable(Ref<ITooltipDisplayable> assignedItem, int itemLevel, Rarity itemRarity,
                      bool setTitle);

 private:
  void Awake() override;
  void ResetTooltip();
  void FillTooltipLocalizedText();

  Ref<TooltipTrigger> tooltipTrigger;
  Ref<ITooltipDisplayable> itemSlot;
  int level = 1;
  Rarity rarity = Rarity::None;
  Ref<ITooltipDisplayable> subscribedTo;
};

/// Explains, in the keyword sections of the trigger beside it, the stats, status effects and
/// enemies that an item's text names: up to the four that the styles show.
class MultiTooltipsFiller final : public Component {
 public:
  static constexpr int kSections = 4;

  Ref<TooltipTrigger> GetTooltipTrigger() const { return tooltipTrigger; }
  /// `setTitle` changes nothing here.
  void SetDisplayable(Ref<ITooltipDisplayable> assignedItem, int itemLevel, bool setTitle);
  /// The sections from the braced keys of a text rather than of an item.
  void SetMultitooltipText(std::string multitooltipTextLocalized);
  void FillTooltipLocalizedText();
  /// The keys that get a section, in order and each once.
  std::vector<std::string> Keywords() const;
  /// A key that the tooltip's own title and body already explain gets no section of its own.
  void SetExplainedKeyword(std::string key) { explainedKeyword = std::move(key); }

 private:
  void Awake() override;
  void Refill();

  Ref<TooltipTrigger> tooltipTrigger;
  Ref<ITooltipDisplayable> itemSlot;
  int level = 1;
  std::string _multitooltipTextLocalized;
  std::string explainedKeyword;
  Ref<ITooltipDisplayable> subscribedTo;
};

/// Keeps two localised strings in the tooltip trigger beside it, as its title and body.
class SimpleTooltipLocalize final : public Component {
 public:
  void SetTooltipTitle(LocalizedString title);
  void SetTooltipBody(LocalizedString body);

 private:
  void Awake() override;
  void Write(const std::string& field, const LocalizedString& string) const;

  LocalizedString localizeTooltipTitle;
  LocalizedString localizeTooltipBody;

  DESIGNER_FIELDS(SimpleTooltipLocalize, localizeTooltipTitle, localizeTooltipBody)
};

/// Keeps a tower's live numbers in the tooltip trigger beside it: the name of its kind, how it
/// hits, and its targets, damage, speed and range as they stand.
class TooltipFillerTowerStatsSystem final : public Component {
 public:
  Ref<TooltipTrigger> GetTooltipTrigger() const { return tooltipTrigger; }
  /// Binds it to the tower among its parent's objects, and follows that tower's stats.
  void InitializeTooltip();

 private:
  void Awake() override;
  void Refill();

  Ref<TooltipTrigger> tooltipTrigger;
  Ref<StatsSystem> stats;
  Ref<BuildingTypeSO> buildingType;
};

}  // namespace keepward
