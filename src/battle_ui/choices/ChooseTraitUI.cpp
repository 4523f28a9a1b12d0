/*
 * Offers traits at a drawn rarity and shows their effect on the hero. DrawRarities turns the
 * hero's level into chances and rolls a rarity per card; DrawOptions then walks an ordered list of
 * traits to find one for each roll. AddExtraInfoOption dresses a card through AddStatInfo and
 * AddRarityInfo, and asks IsLuckyEvent whether to celebrate. The rarity table and hero components
 * that all this relies on are cached in Awake.
 */
#include "battle_ui/choices/ChooseTraitUI.h"

#include <algorithm>

#include "core/master_data/DataContainer.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/UtilsStats.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {
namespace {

// A chance has to be strictly below this to count as lucky.
constexpr float kLuckyBelow = 0.2f;
constexpr float kLegendaryGlow = 1.8f;

Ref<Text> TextAt(const Ref<SceneObject>& card, std::string_view path) {
  const auto found = card->Find(path);
  return found ? found->GetComponent<Text>() : nullptr;
}

}  // namespace

void ChooseTraitUI::Awake() {
  ChooseUI::Awake();
  traitsListSO = Content().Catalogue<TraitsListSO>();
  // Two views of the same catalogue: listTraitsOptions holds traits at a given rarity and feeds
  // the base class's pool, while listTraits holds the plain traits that DrawOptions puts in order.
  listTraitsOptions = traitsListSO->GetTraitRarityList();
  listTraits = traitsListSO->GetTraitList();
  for (const Ref<TraitRarity>& offer : listTraitsOptions) listOptions.push_back(offer);
  raritiesData = DataContainer::Get().raritiesData;
  if (const auto hero = FindWithTag("Player")) {
    traitsCollection = hero->GetComponent<TraitsCollection>();
    heroStats = hero->GetComponent<StatsSystem>();
  }
}

// Without hero stats the level counts as 1, which gives the table's starting chances.
int ChooseTraitUI::HeroLevel() const { return heroStats ? heroStats->CurrentLevel : 1; }

float ChooseTraitUI::GetProbability(Rarity rarity, int level) const {
  // Searching from the back makes the last row win when a rarity has several. A rarity without a
  // row has chance 0.
  const auto row =
      std::ranges::find(raritiesData.rbegin(), raritiesData.rend(), rarity, &RaritiesDB::Rarity);
  if (row == raritiesData.rend()) return 0;
  // Level 1 adds no increment. A row with 0.1 at level 1 and 0.03 per level gives 0.1 + 0.03 * 4 =
  // 0.22 at level 5.
  return row->Level1Prob + row->ProbIncrPerLevel * static_cast<float>(level - 1);
}

Rarity ChooseTraitUI::DrawRarityProbs(float u, float pR, float pE, float pL) {
  // The chances are stacked from the rarest up, so the order of the tests matters. With pL 0.05,
  // pE 0.15 and pR 0.3, a u of 0.04 is Legendary, 0.12 Epic, 0.35 Rare and 0.6 Common.
  if (u < pL) return Rarity::Legendary;
  if (u < pE + pL) return Rarity::Epic;
  if (u < pE + pL + pR) return Rarity::Rare;
  return Rarity::Common;
}

std::vector<Rarity> ChooseTraitUI::DrawRarities(int n) const {
  const int level = HeroLevel();
  const float pR = GetProbability(Rarity::Rare, level);
  const float pE = GetProbability(Rarity::Epic, level);
  const float pL = GetProbability(Rarity::Legendary, level);
  float pC = GetProbability(Rarity::Common, level);
  // Common takes whatever the others leave.
  if (pC + pR + pE + pL != 1) pC = 1 - (pR + pE + pL);
  CustomDebug::Log("Trait rarities at level {}: {} {} {} {}", level, pC, pR, pE, pL);
  std::vector<Rarity> rarities;
  // A negative n would turn into a huge unsigned size here, so it is raised to 0; the loop then
  // adds nothing.
  rarities.reserve(std::max(n, 0));
  for (int i = 0; i < n; ++i) {
    rarities.push_back(DrawRarityProbs(Random::Range(0.0f, 1.0f), pR, pE, pL));
  }
  return rarities;
}

ChooseUI::Offers ChooseTraitUI::DrawOptions(const Offers& candidates, int n, bool isOverride) {
  const std::vector<Rarity> rarities = DrawRarities(n);
  Offers order;
  if (isOverride) {
    // An override keeps the candidates in the order given. Otherwise they are set aside, and the
    // order is drawn afresh from listTraits.
    order = candidates;
  } else {
    Offers traitCandidates;
    for (const Ref<TraitSO>& trait : listTraits) {
      if (!traitsCollection || traitsCollection->CanAddToCollection(*trait)) {
        traitCandidates.push_back(trait);
      }
    }
    // Ten more than the cards need, because the walk below passes over traits that lack the wanted
    // rarity.
    order = UtilsClass::DrawDropTypesWeights(traitCandidates, n + 10, DropType::Trait, 1, false);
  }

  Offers cards;
  // The walk never goes back, so no position in the order fills two cards. If the order is A
  // (Common), B (Rare), C (Common) and the rolls are Rare then Common, the first card takes B and
  // the second C; A was already passed. A roll that finds no match leaves start alone and adds no
  // card, so the result can be shorter than n.
  size_t start = 0;
  for (const Rarity rarity : rarities) {
    for (size_t i = start; i < order.size(); ++i) {
      const Ref<TraitSO> trait = order[i].As<TraitSO>();
      if (!trait || !trait->HasRarity(rarity)) continue;
      const Ref<TraitRarity> offer = traitsListSO->GetTraitRarity(*trait, rarity);
      // The trait as a whole was checked earlier, but the collection may still refuse it at this
      // particular rarity.
      if (!offer || (traitsCollection && !traitsCollection->CanAddToCollection(*offer))) continue;
      cards.push_back(offer);
      start = i + 1;
      break;
    }
  }
  return cards;
}

void ChooseTraitUI::AddExtraInfoOption(const Ref<SceneObject>& card,
                                       const Ref<IDisplayable>& option) {
  const Ref<TraitRarity> offer = option.As<TraitRarity>();
  if (!offer) return;
  AddStatInfo(card, *offer);
  AddRarityInfo(card, offer->GetRarity());
  if (IsLuckyEvent(offer->GetRarity())) PlayLuckyFeedback(card);
  if (const auto filler = card->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    // The tooltip's title and body already tell what the trait's stat is.
    filler->SetExplainedKeyword(fmt::format("Stat.{}", EnumName(offer->GetStat())));
    filler->SetDisplayable(offer, 0, true);
  }
}

void ChooseTraitUI::AddStatInfo(const Ref<SceneObject>& card, const TraitRarity& offer) const {
  const Stat stat = offer.GetStat();
  if (const auto trigger = card->GetComponentInChildren<TooltipTrigger>(Inactive::Include)) {
    trigger->SetText("TitleText", UtilsClass::GetLocalizedStatDisplayName(stat));
    trigger->SetText("BodyText", UtilsClass::GetLocalizedStatDescription(stat));
  }
  const auto comparison = card->Find("StatsComparison");
  if (!comparison) return;
  // The comparison needs a trait aimed at the hero and his stats to read; for any other trait it
  // is hidden, and nothing below runs.
  const bool onHero = offer.GetTrait()->GetTraitTarget() == Target::Hero && heroStats;
  comparison->SetActive(onHero);
  if (!onHero) return;

  const float from = heroStats->GetStat(stat);
  const std::string fromText = UtilsStats::GetStatValueUnitStringAuto(stat, from, false);
  float to = 0;
  switch (offer.GetTrait()->GetModifierType()) {
    // The gain is applied by the stats system according to the modifier's type, so the preview
    // does not repeat that arithmetic here.
    case ModifierType::Percentage:
      to = heroStats->GetStatWithPercentage(stat, offer.GetGain());
      break;
    case ModifierType::Additive:
      to = heroStats->GetStatWithAdditive(stat, offer.GetGain());
      break;
    default:
      break;
  }
  // "To" gets one decimal when from is under 10 or its text contains a comma: 7.5 gives one, 250
  // printed without a comma gives none.
  const int decimals = from < 10 || fromText.find(',') != std::string::npos ? 1 : 0;
  // The hero rises again no sooner than after a second, however much is taken off.
  const std::string toText =
      stat == Stat::RespawnTime && to <= 1
          ? UtilsStats::GetStatValueUnitStringAuto(stat, 1, false, decimals) + "(MAX)"
          : UtilsStats::GetStatValueUnitStringAuto(stat, to, false, decimals);
  if (const auto text = TextAt(comparison, "From")) text->SetText(fromText);
  if (const auto text = TextAt(comparison, "To")) text->SetText(toText);
}

void ChooseTraitUI::AddRarityInfo(const Ref<SceneObject>& card, Rarity rarity) const {
  const Color colour = UtilsClass::GetRarityColor(rarity);
  if (const auto name = TextAt(card, "Name")) name->SetColor(colour);
  if (const auto name = TextAt(card, "RarityName")) {
    name->SetColor(colour);
    name->SetText(UtilsClass::GetLocalizedRarityName(rarity));
  }
  if (const auto border = card->Find("ImageBorder")) {
    if (const auto image = border->GetComponent<Image>()) image->SetColor(colour);
  }
  if (const Ref<Button> button = FindCardButton(card)) {
    if (const auto image = button->GetComponent<Image>()) {
      image->properties.Set(MaterialColor::Outline, colour);
      // Writing 0 for lesser rarities clears the shine left by a legendary offer shown on the same
      // card.
      image->properties.Set(MaterialFloat::ShineGlow,
                            rarity == Rarity::Legendary ? kLegendaryGlow : 0);
    }
  }
}

bool ChooseTraitUI::IsLuckyEvent(Rarity rarity) const {
  // Common is ruled out first, so it is never celebrated, however small its chance. The others
  // depend on level: a rarity at 0.1 is lucky, but once its chance has grown to 0.22 it no longer
  // is.
  return rarity != Rarity::Common && GetProbability(rarity, HeroLevel()) < kLuckyBelow;
}

}  // namespace keepward
