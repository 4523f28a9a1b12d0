/*
 * Fills one collection slot with an item's picture, level text and tooltips, leaving out whatever
 * the slot has no child or component for.
 */
#include "battle_ui/book/CollectionSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {

// The picture's child is named by the caller, while the level's is always "Level". The two tooltip
// fillers take separate levels.
void FillCollectionSlot(const Ref<SceneObject>& slot, Ref<ITooltipDisplayable> item,
                        std::string_view picture, const std::string& levelText, int tooltipLevel,
                        int keywordsLevel) {
  if (!slot || !item) return;
  if (const auto found = slot->Find(picture)) {
    if (const auto image = found->GetComponent<Image>()) image->SetSprite(item->GetImage());
  }
  if (const auto found = slot->Find("Level")) {
    if (const auto label = found->GetComponent<Text>()) label->SetText(levelText);
  }
  // Inactive children are searched too, so a hidden filler is also set.
  if (const auto tooltip = slot->GetComponentInChildren<TooltipFiller>(Inactive::Include)) {
    tooltip->SetDisplayable(item, tooltipLevel, Rarity::None, true);
  }
  if (const auto keywords = slot->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    keywords->SetDisplayable(item, keywordsLevel, true);
  }
}

}  // namespace keepward
