/*
 * Runs a card choice from opening to closing. InitialiseChooseUI gathers candidates, has
 * DrawOptions pick a few, and LayOutCards clones the template once for each, binding its click to
 * ChooseOption and CloseUI. Prices are kept in buttonsCostDict, keyed by button, and
 * ShowButtonAffordable goes through it whenever gold or resources change. A reroll is a close
 * followed by a new opening, with rerollNumber carried across to set the next price. Coroutines
 * hold the buttons off at first and rebuild the menu navigation after the slide.
 */
#include "battle_ui/ChooseUI.h"

#include <algorithm>

#include "core/scenes/LevelInitializer.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "defenders/CurrenciesManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/Tweener.h"
#include "engine/content/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "input/navigation/MenuUINavigation.h"
#include "run/DifficultyManager.h"

namespace keepward {
namespace {

constexpr float kCardSlideSeconds = 0.65f;

// Base price by the number of rerolls already made: the first is free, and from the fifth on each
// one costs 100.
int RerollBase(int rerollNumber) {
  switch (rerollNumber) {
    case 0:
      return 0;
    case 1:
      return 10;
    case 2:
      return 20;
    case 3:
      return 50;
    default:
      return 100;
  }
}

}  // namespace

void ChooseUI::Awake() {
  panel = Owner().Find("Panel");
  if (panel) {
    optionTemplate = panel->Find("OptionTemplate");
    buttonTransform = panel->Find("RerollBtn");
  }
  buttonsCostDict.clear();
}

// The flag records that the wallet was there to subscribe to, so that OnDestroy undoes only what
// was done here.
void ChooseUI::Start() {
  if (const auto wallet = CurrenciesManager::Instance) {
    wallet->OnGoldAmountChanged.Subscribe(this, &ChooseUI::ShowButtonAffordable);
    wallet->OnResourcesAmountChanged.Subscribe(this, &ChooseUI::ShowButtonAffordable);
    subscribedToCurrencies = true;
  }
  // The template serves only as a source for clones; LayOutCards activates each clone itself.
  if (optionTemplate) optionTemplate->SetActive(false);
  if (panel) panel->SetActive(false);
}

void ChooseUI::OnDestroy() {
  if (subscribedToCurrencies && CurrenciesManager::Instance) {
    CurrenciesManager::Instance->OnGoldAmountChanged.Unsubscribe(this);
    CurrenciesManager::Instance->OnResourcesAmountChanged.Unsubscribe(this);
  }
}

// A request is dropped, not queued, if the screen is already open or the level is not yet
// initialised. Offers handed in skip the null and IsValidOption checks that the pool goes through.
void ChooseUI::InitialiseChooseUI(const std::optional<Offers>& overrideDisplayablesList) {
  if (isUIOpen) return;
  if (!LevelInitializer::Instance || !LevelInitializer::Instance->IsInitialized) return;
  ShowPanel();

  Offers candidates;
  if (overrideDisplayablesList) {
    candidates = *overrideDisplayablesList;
  } else {
    for (const Ref<IDisplayable>& option : listOptions) {
      if (option && IsValidOption(option)) candidates.push_back(option);
    }
  }
  // With fewer candidates than NOptionsShow all of them are asked for; an empty list, or a
  // NOptionsShow of 0, gives an empty draw.
  const int n = std::min(NOptionsShow, static_cast<int>(candidates.size()));
  const Offers drawn =
      n > 0 ? DrawOptions(candidates, n, overrideDisplayablesList.has_value()) : Offers{};
  // A draw may come back short, even empty: then there is nothing to choose, and the screen must
  // not hold up the game.
  if (drawn.empty()) {
    // Both events are still raised, so a listener that waits for the screen to close gets its
    // signal.
    OnOpenChooseUI.Raise();
    CloseUI();
    return;
  }
  LayOutCards(drawn);
  if (hasRerollButton) SetUpReroll();
  FinishOpening();
}

void ChooseUI::ShowPanel() {
  if (panel) panel->SetActive(true);
  isUIOpen = true;
}

// Runs after the cards are laid out, because both coroutines work on the cards in
// optionsShowTransformList or on their places.
void ChooseUI::FinishOpening() {
  StartRoutine(ShowButtons());
  StartRoutine(RelinkNavigationOnceCardsStand());
  OnOpenChooseUI.Raise();
  if (UIManager::Instance) Time::SetScale(UIManager::Instance->GetRightTimeScale());
}

// Applies the same test as an opening without override, but draws nothing and leaves the screen as
// it is.
bool ChooseUI::HasOptionToOffer() {
  return std::ranges::any_of(listOptions, [this](const Ref<IDisplayable>& option) {
    return option && IsValidOption(option);
  });
}

// Drawing without replacement keeps one candidate from filling two cards, unless the list itself
// holds it twice.
ChooseUI::Offers ChooseUI::DrawOptions(const Offers& candidates, int n, bool /*isOverride*/) {
  return UtilsClass::DrawValuesWithoutReplacement(candidates, n);
}

void ChooseUI::LayOutCards(const Offers& drawn) {
  if (!optionTemplate) {
    Log::Warning("{} has no card template", Owner().Name());
    return;
  }
  const auto templateRect = UiRect::Of(optionTemplate);
  const float step = (templateRect ? templateRect->Width() : 0) + cardOffset;
  const int n = static_cast<int>(drawn.size());
  const Vec2 start = optionTemplate->LocalPosition();
  for (int i = 0; i < n; ++i) {
    const Ref<IDisplayable>& option = drawn[i];
    const Ref<SceneObject> card = Instantiate(optionTemplate, panel);
    // Centres the row on x = 0. With a template 200 wide and an offset of 30 the step is 230:
    // three cards stand at -230, 0 and 230, two at -115 and 115.
    const Vec2 place{step * static_cast<float>(i) - step * static_cast<float>(n - 1) * 0.5f,
                     start.y};
    // After a reroll the cards appear in place at once; only a first opening slides them out from
    // the template's position. The tween runs on real time because the opening changes the game's
    // time scale.
    if (rerollNumber > 0) {
      card->SetLocalPosition(place);
    } else {
      card->SetLocalPosition(start);
      Tweener::Play(Tween::MoveLocal(card, place, kCardSlideSeconds, Ease::OutQuad),
                    TweenClock::Real);
    }
    Helpers::SetChildText(card, "Name", option->GetTitle());
    Helpers::SetChildText(card, "Description", option->GetDescription());
    Helpers::SetChildText(card, "Level", GetLevelText(option));
    if (const auto image = FindCardImage(card)) {
      if (const auto picture = image->GetComponent<Image>()) picture->SetSprite(option->GetImage());
    }
    AddExtraInfoOption(card, option);

    const Ref<Button> button = FindCardButton(card);
    SetCardPrice(card, button, GetCost(option));
    // Must follow SetCardPrice: locking erases the price registered there, which keeps
    // ShowButtonAffordable from touching a locked card.
    if (IsLockedContent(option)) SetCardLocked(card, button);
    if (button) {
      button->OnClick.Clear();
      button->OnClick.Subscribe(this, [this, option, button] {
        // A locked button can still be interactable, since ShowButtons turns on every button, so
        // the click itself has to be refused here.
        if (IsLockedButton(button)) return;
        ChooseOption(option);
        CloseUI();
        // Taking a card ends the series of rerolls: the next opening starts again at the free one
        // and slides its cards.
        rerollNumber = 0;
      });
    }
    card->SetActive(true);
    optionsShowTransformList.push_back(card);
  }
}

void ChooseUI::SetUpReroll() {
  if (!buttonTransform) return;
  const int cost = GetRerollCost();
  const auto button = buttonTransform->GetComponent<Button>();
  if (button) {
    // This button outlives the cards and is bound anew at each opening. Without the clear, one
    // click would run the handlers of earlier openings too, and pay and reroll several times.
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, [this, cost] {
      if (CurrenciesManager::Instance)
        CurrenciesManager::Instance->SpendCurrency(Currency::Gold, cost);
      // Raised before Reroll, because the opening inside it reads the number for the new price and
      // to skip the slide.
      ++rerollNumber;
      Reroll();
    });
    buttonsCostDict[button] = {Currency::Gold, cost};
  }
  const auto freeText = buttonTransform->Find("FreeText");
  const auto costObject = buttonTransform->Find("Cost");
  if (freeText) freeText->SetActive(cost <= 0);
  if (costObject) costObject->SetActive(cost > 0);
  if (cost > 0) Helpers::SetChildText(costObject, "CostText", std::to_string(cost));
}

// The discount and the difficulty are fractions that multiply. For the third reroll, base 20, a
// discount of 0.25 and a difficulty of 0.2 give 0.75 * 20 * 1.2 = 18. A missing manager counts as
// 0.
int ChooseUI::GetRerollCost() const {
  const float discount =
      GlobalSpecialStatsManager::Instance
          ? GlobalSpecialStatsManager::Instance->GetSpecialStatValue(SpecialStat::RerollDiscount)
          : 0;
  const float difficulty =
      DifficultyManager::Instance ? DifficultyManager::Instance->GetRerollPriceMultiplier() : 0;
  return UtilsClass::NormalIntRounding(
      (1 - discount) * static_cast<float>(RerollBase(rerollNumber)) * (1 + difficulty));
}

// CloseUI has to come first, as InitialiseChooseUI returns at once while isUIOpen is set.
// Listeners therefore hear a close and an open for each reroll. The new draw comes from
// listOptions.
void ChooseUI::Reroll() {
  if (!isUIOpen) return;
  CloseUI();
  InitialiseChooseUI(std::nullopt);
}

void ChooseUI::CloseUI() {
  for (const Ref<SceneObject>& card : optionsShowTransformList) {
    if (card) Destroy(card);
  }
  optionsShowTransformList.clear();
  // The keys are buttons of the cards just destroyed, so prices and locks go together with the
  // cards.
  buttonsCostDict.clear();
  lockedButtons.clear();
  if (optionTemplate) optionTemplate->SetActive(false);
  if (panel) panel->SetActive(false);
  // Cleared before the event, so that a listener may open the screen again from its handler.
  isUIOpen = false;
  OnCloseChooseUI.Raise();
}

Ref<SceneObject> ChooseUI::FindCardImage(const Ref<SceneObject>& card) {
  if (const auto image = card->Find("Image")) return image;
  return card->Find("Button/Image");
}

Ref<Button> ChooseUI::FindCardButton(const Ref<SceneObject>& card) {
  return card->GetComponentInChildren<Button>(Inactive::Include);
}

// A template without "Cost" leaves the card unpriced, and then never disabled for its price.
void ChooseUI::SetCardPrice(const Ref<SceneObject>& costParent, const Ref<Button>& button,
                            int cost) {
  const auto costObject = costParent ? costParent->Find("Cost") : nullptr;
  if (!costObject || !button) return;
  Helpers::SetChildText(costObject, "CostText", std::to_string(cost));
  buttonsCostDict[button] = {Currency::Resources, cost};
}

void ChooseUI::SetCardLocked(const Ref<SceneObject>& lockParent, const Ref<Button>& button) {
  const auto lock = lockParent ? lockParent->Find("LockOption") : nullptr;
  if (!lock) return;
  lock->SetActive(true);
  if (button) {
    buttonsCostDict.erase(button);
    lockedButtons.push_back(button);
  }
}

bool ChooseUI::IsLockedButton(const Ref<Button>& button) const {
  return std::ranges::find(lockedButtons, button) != lockedButtons.end();
}

// Works on its own list of buttons, since a closing during the wait empties
// optionsShowTransformList.
Routine ChooseUI::ShowButtons() {
  std::vector<Ref<Button>> buttons;
  for (const Ref<SceneObject>& card : optionsShowTransformList) {
    if (const auto button = card ? FindCardButton(card) : nullptr) buttons.push_back(button);
  }
  const Ref<Button> reroll =
      hasRerollButton && buttonTransform ? buttonTransform->GetComponent<Button>() : nullptr;
  if (reroll) buttons.push_back(reroll);
  for (const Ref<Button>& button : buttons) button->SetInteractable(false);
  // Counts real time, so the delay also passes while the game is paused.
  for (float left = buttonClickDelay; left > 0; left -= Time::RealDelta()) co_await NextFrame();
  for (const Ref<Button>& button : buttons) {
    // A card may have been destroyed during the wait, so each reference is tested again.
    if (button) button->SetInteractable(true);
  }
  // Comes last, because the loop above also turned on buttons whose price cannot be paid.
  ShowButtonAffordable();
}

void ChooseUI::ShowButtonAffordable() {
  // Wallet events arrive at any time, also while the screen is closed.
  if (!isUIOpen) return;
  const auto wallet = CurrenciesManager::Instance;
  for (const auto& [button, price] : buttonsCostDict) {
    if (!button) continue;
    // Without a wallet every price counts as affordable.
    const bool affordable = !wallet || wallet->CanAffordCurrency(price.first, price.second);
    button->SetInteractable(affordable);
    const auto image = button->GetObject()->Find("Image");
    const auto picture = image ? image->GetComponent<Image>() : nullptr;
    if (!picture) continue;
    // The grey goes as soon as the card can be paid, so that it looks as it now works.
    picture->SetColor(affordable ? Color::White()
                                 : UtilsClass::GetColorFromString(UtilsClass::ColorDisabled));
  }
}

float ChooseUI::CardsSlideSeconds() const { return kCardSlideSeconds; }

// The menu keys and the gamepad walk the cards by where they stand, which is known only once they
// have slid there.
Routine ChooseUI::RelinkNavigationOnceCardsStand() {
  co_await RealSeconds(CardsSlideSeconds());
  co_await NextFrame();
  const auto navigation = panel ? panel->GetComponent<MenuUINavigation>() : nullptr;
  // The screen can close during the wait: by default the buttons work after 0.3 s, while the slide
  // takes 0.65 s.
  if (navigation && isUIOpen) navigation->BuildNavigationGraph();
}

void ChooseUI::PlayLuckyFeedback(const Ref<SceneObject>& card) {
  StartRoutine(PlayLuckyNextFrame(card));
}

// Takes the card by value, so that the coroutine holds its own reference across the wait; the card
// may still be destroyed by then.
Routine ChooseUI::PlayLuckyNextFrame(Ref<SceneObject> card) {
  co_await NextFrame();
  if (!card) co_return;
  if (const auto feedback = card->Find("Feedbacks/OnLuckyFeedbacks")) {
    if (const auto player = feedback->GetComponent<FeedbackPlayer>()) player->Play();
  }
}

}  // namespace keepward
