/*
 * Rebuilds a slot for each of the hero's traits from the dictionary in `TraitsCollection`, at the
 * start and after each added trait. Nothing is carried over from one draw to the next, and the
 * slots come in the dictionary's own order.
 */
#include "battle_ui/book/TraitsCollectionUI.h"

#include "battle_ui/book/CollectionSlot.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/TraitSO.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/scene/Find.h"

namespace keepward {

void TraitsCollectionUI::Awake() {
  if (const auto hero = FindWithTag("Player")) {
    traitsCollection = hero->GetComponent<TraitsCollection>();
  }
  if (traitsCollection) {
    traitsCollection->OnTraitAdded.Subscribe(this, &TraitsCollectionUI::RedrawTraitPanel);
  }
}

void TraitsCollectionUI::RedrawTraitPanel() {
  Helpers::DeleteChildren(GetObject());
  if (!traitsCollection || !traitSlotTemplate) return;
  for (const auto& [trait, slot] : traitsCollection->GetTraitsDict()) {
    Setup(Instantiate(traitSlotTemplate, GetObject()), trait, slot.level);
  }
}

void TraitsCollectionUI::Setup(const Ref<SceneObject>& slot, const Ref<TraitSO>& trait, int level) {
  // One level feeds all three uses: a trait at level 3 shows "III" and is described at 3 in its
  // tooltip and keywords.
  FillCollectionSlot(slot, trait.As<ITooltipDisplayable>(), "Image",
                     UtilsClass::ConvertIntToRoman(level), level, level);
}

}  // namespace keepward
