/*
 * Rebuilds the grid of relic slots from the hero's `RelicsCollection`, once at the start and again
 * whenever a relic is added. The widths used for fitting are measured in `Awake`, so they are
 * there before `Start` draws for the first time.
 */
#include "battle_ui/book/RelicsCollectionUI.h"

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "battle_ui/book/CollectionSlot.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "engine/scene/Find.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/GridLayout.h"

namespace keepward {

void RelicsCollectionUI::Awake() {
  if (const auto hero = FindWithTag("Player")) {
    relicsCollection = hero->GetComponent<RelicsCollection>();
  }
  if (relicsCollection) {
    relicsCollection->OnRelicAdded.Subscribe(this, &RelicsCollectionUI::RedrawPanel);
  }
  grid = GetComponent<GridLayout>();
  if (fitSlotCollectionPanel && grid) {
    if (const auto parent = UiRect::Of(Owner().Parent())) widthAvailable = parent->Width();
    initialCellWidth = grid->CellSize().x;
  }
}

void RelicsCollectionUI::RedrawPanel() {
  Helpers::DeleteChildren(GetObject());
  if (!relicsCollection || !slotTemplate) return;
  // Skill upgrades are kept in a list of their own and have pages of their own.
  const auto& relics = relicsCollection->GetObtainedRelicsList();
  for (const Ref<RelicSO>& relic : relics) Setup(Instantiate(slotTemplate, GetObject()), relic, 0);
  if (fitSlotCollectionPanel) AdjustItemSizes(static_cast<int>(relics.size()));
}

void RelicsCollectionUI::Setup(const Ref<SceneObject>& slot, const Ref<RelicSO>& relic, int level) {
  FillCollectionSlot(slot, relic.As<ITooltipDisplayable>(), "Image",
                     UtilsClass::ConvertIntToRoman(level), level, level);
}

void RelicsCollectionUI::AdjustItemSizes(int nRelics) {
  // Also turns away a count of zero, which would be a divisor below.
  if (!grid || initialCellWidth <= 0 || nRelics <= 0) return;
  // Compares with the cell's first width, not its present one, so earlier shrinking doesn't sway
  // the test. With 600 available and cells of 100, 6 relics fit and nothing changes; 7 give 600 /
  // 7, squares of about 85.7.
  if (widthAvailable / initialCellWidth >= static_cast<float>(nRelics)) return;
  const float side = widthAvailable / static_cast<float>(nRelics);
  grid->SetCellSize(Vec2{side, side});
}

}  // namespace keepward
