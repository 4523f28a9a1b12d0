/*
 * Awake and SetDisplayable both end in ResetTooltip, which subscribes to the item's text updates
 * and fills the trigger at once; each later update fills it again.
 */
#include "menus/TooltipFiller.h"

#include "core/util/CustomDebug.h"
#include "menus/TooltipTrigger.h"

namespace keepward {

void TooltipFiller::Awake() {
  trigger = GetComponent<TooltipTrigger>();
  ResetTooltip();
}

void TooltipFiller::SetDisplayable(Ref<ITooltipDisplayable> assignedItem, int assignedLevel,
                                   Rarity assignedRarity, bool /*setTitle*/) {
  // Ends the old item's calls, and avoids a second subscription when the same item is set again at
  // another level.
  if (itemSlot) itemSlot->OnLocalizationUpdated.Unsubscribe(this);
  itemSlot = std::move(assignedItem);
  level = assignedLevel;
  rarity = assignedRarity;
  trigger = GetComponent<TooltipTrigger>();
  ResetTooltip();
}

void TooltipFiller::ResetTooltip() {
  if (!itemSlot) return;
  itemSlot->OnLocalizationUpdated.Subscribe(this, &TooltipFiller::FillTooltipLocalizedText);
  FillTooltipLocalizedText();
}

void TooltipFiller::FillTooltipLocalizedText() {
  if (!trigger || !itemSlot) return;
  try {
    // Both texts are fetched before either is written, so a throw from the item leaves the old
    // title and body together.
    std::string title = itemSlot->GetTitleLevel(level);
    std::string body = itemSlot->GetDescriptionLevel(level);
    trigger->SetText("TitleText", std::move(title));
    trigger->SetText("BodyText", std::move(body));
  } catch (const std::exception& failure) {
    CustomDebug::LogBug(fmt::format("The tooltip of {} could not be filled: {}",
                                    GetObject()->Name(), failure.what()));
  }
}

}  // namespace keepward
