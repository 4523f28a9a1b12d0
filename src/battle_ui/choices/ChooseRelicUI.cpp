/*
 * Offers relics from the catalogue and dresses each card in its relic's rarity. Awake must run
 * before the other methods, since it fills the pool and finds the hero's collection, which
 * IsValidOption asks about each relic. DrawOptions leaves the weighting to the shared drop-type
 * draw, and AddExtraInfoOption then finishes a single card: tooltips, picture, border, rarity
 * label and flourish.
 */
#include "battle_ui/choices/ChooseRelicUI.h"

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "core/util/UtilsClass.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {
namespace {

constexpr float kLegendaryGlow = 1.8f;

}  // namespace

void ChooseRelicUI::Awake() {
  ChooseUI::Awake();
  listRelicsOptions = Content().Catalogue<RelicsListSO>()->relicsList;
  listOptions.assign(listRelicsOptions.begin(), listRelicsOptions.end());
  // Without an object tagged "Player", relicsCollection stays null, and IsValidOption then turns
  // down every relic instead of failing.
  if (const Ref<SceneObject> hero = FindWithTag("Player")) {
    relicsCollection = hero->GetComponent<RelicsCollection>();
  }
}

bool ChooseRelicUI::IsValidOption(const Ref<IDisplayable>& option) {
  return relicsCollection && relicsCollection->CanAddToCollection(option.As<RelicSO>());
}

ChooseUI::Offers ChooseRelicUI::DrawOptions(const Offers& candidates, int n, bool /*isOverride*/) {
  return UtilsClass::DrawDropTypesWeights(candidates, n, DropType::Relic, 1, false);
}

void ChooseRelicUI::AddExtraInfoOption(const Ref<SceneObject>& card,
                                       const Ref<IDisplayable>& option) {
  const Ref<RelicSO> relic = option.As<RelicSO>();
  if (!relic) return;
  const Rarity rarity = relic->GetRarity();
  // Inactive::Include lets the search find a filler whose object is switched off at this moment.
  if (const auto filler = card->GetComponentInChildren<TooltipFiller>(Inactive::Include)) {
    filler->SetDisplayable(relic, 0, rarity, false);
  }
  if (const auto keywords = card->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    keywords->SetDisplayable(relic, 0, true);
  }
  // Its own copy of the picture's look, rimmed in the rarity's colour.
  if (const auto picture = FindCardImage(card)) {
    if (const auto image = picture->GetComponent<Image>()) {
      image->properties.Set(MaterialColor::Outline, UtilsClass::GetRarityColor(rarity));
      // The glow is written for the other rarities too, as 0, so a card that showed a legendary
      // relic before does not keep its shine.
      image->properties.Set(MaterialFloat::ShineGlow,
                            rarity == Rarity::Legendary ? kLegendaryGlow : 0);
    }
  }
  // The rarity said in words and in its colour, so that it reads at a glance.
  const Color colour = UtilsClass::GetRarityColor(rarity);
  if (const auto border = card->Find("ImageBorder")) {
    if (const auto ring = border->GetComponent<Image>()) ring->SetColor(colour);
  }
  // A card without this child, or without a Text on it, just goes without the label; the other
  // parts are still filled.
  if (const auto found = card->Find("RarityName")) {
    if (const auto name = found->GetComponent<Text>()) {
      name->SetText(UtilsClass::GetLocalizedRarityName(rarity));
      name->SetColor(colour);
    }
  }
  if (rarity == Rarity::Legendary) PlayLuckyFeedback(card);
}

}  // namespace keepward
