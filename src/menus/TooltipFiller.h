#pragma once

#include "core/contracts/ITooltipDisplayable.h"
#include "core/types/Rarity.h"
#include "engine/scene/Component.h"

namespace keepward {

class TooltipTrigger;

/// Writes an item's title and description, at a level, into the tooltip trigger beside it, and
/// again whenever the item's texts change language.
/// TODO: the item's picture, and the tooltip style by rarity.
class TooltipFiller final : public Component {
 public:
  void SetDisplayable(Ref<ITooltipDisplayable> assignedItem, int assignedLevel,
                      Rarity assignedRarity, bool setTitle);

  Ref<TooltipTrigger> GetTooltipTrigger() const { return trigger; }

  Ref<ITooltipDisplayable> itemSlot;
  int level = 0;
  Rarity rarity = Rarity::None;

 private:
  void Awake() override;
  void ResetTooltip();
  void FillTooltipLocalizedText();

  Ref<TooltipTrigger> trigger;
};

/// Explains the keywords of an item's text in the sections beside its tooltip.
/// TODO: the sections themselves; for now it only keeps the item.
class MultiTooltipsFiller final : public Component {
 public:
  void SetDisplayable(Ref<ITooltipDisplayable> assignedItem, int assignedLevel, bool /*setTitle*/) {
    itemSlot = std::move(assignedItem);
    level = assignedLevel;
  }

  Ref<ITooltipDisplayable> itemSlot;
  int level = 0;
};

}  // namespace keepward
