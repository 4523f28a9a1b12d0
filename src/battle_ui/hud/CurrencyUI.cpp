/*
 * Keeps two number texts in step with the wallet and composes the production tooltip. Awake finds
 * the texts, remembers what the scene wrote in them and subscribes to the wallet and the hero's
 * stats. A wallet event then compares the number on display with the amount held and starts a roll
 * between them, one per currency at a time. The text itself is the state that a roll starts from,
 * so no separate record of the displayed amount exists.
 */
#include "battle_ui/hud/CurrencyUI.h"

#include <fmt/format.h>

#include <charconv>

#include "core/scenes/LevelInitializer.h"
#include "core/stats/StatsSystem.h"
#include "core/util/UtilsClass.h"
#include "defenders/CurrenciesManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/LocalizationTables.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {
namespace {

/// What a counter shows; a text that is no number counts as 0.
int ShownAmount(const Text& text) {
  const std::string& shown = text.GetText();
  int amount = 0;
  // On failure the parser leaves its target untouched, so the 0 above survives for an empty text
  // or a number too large for an int. It stops at the first character that is no digit, so "120 g"
  // would read as 120.
  std::from_chars(shown.data(), shown.data() + shown.size(), amount);
  return amount;
}

}  // namespace

void CurrencyUI::Awake() {
  if (const auto gold = GetObject()->Find("Gold/Amount"))
    goldAmountText = gold->GetComponent<Text>();
  if (const auto resources = GetObject()->Find("Resources/Amount")) {
    resourcesAmountText = resources->GetComponent<Text>();
  }
  // Read before the subscriptions below, since the first wallet event may overwrite the text.
  // UpdateCurrencyUI needs it to tell the first fill from a purchase.
  if (goldAmountText) _initialGoldTooltipText = goldAmountText->GetText();
  if (resourcesAmountText) _initialResourcesTooltipText = resourcesAmountText->GetText();

  if (const auto wallet = CurrenciesManager::Instance) {
    wallet->OnGoldAmountChanged.Subscribe(this, &CurrencyUI::UpdateGold);
    wallet->OnResourcesAmountChanged.Subscribe(this, &CurrencyUI::UpdateResources);
    wallet->OnResourcesProductionRateChanged.Subscribe(this, &CurrencyUI::UpdateResourcesTooltip);
  }
  if (const auto hero = FindWithTag("Player")) heroStats = hero->GetComponent<StatsSystem>();
  if (heroStats) heroStats->OnStatChanged.Subscribe(this, &CurrencyUI::UpdateResourcesTooltip);

  LocalizedString{"UIElements", "ResourcesProdRate"}.Follow(this, [this](const std::string& text) {
    prodRateTooltipString = text;
    UpdateResourcesTooltip();
  });
}

void CurrencyUI::Start() {
  UpdateResourcesTooltip();
  // Until this is set, OnEnable leaves the texts alone, so the scene's own text lasts until the
  // first change arrives.
  shown = true;
}

void CurrencyUI::OnEnable() {
  // While hidden the counters heard nothing, and a roll that was under way was cut off.
  if (shown) ShowCurrentAmounts();
}

void CurrencyUI::ShowCurrentAmounts() {
  const auto wallet = CurrenciesManager::Instance;
  if (!wallet) return;
  for (const Currency currency : {Currency::Resources, Currency::Gold}) {
    if (const auto text = TextOf(currency)) {
      text->SetText(std::to_string(wallet->GetCurrencyAmount(currency)));
    }
  }
}

Ref<Text> CurrencyUI::TextOf(Currency currency) const {
  switch (currency) {
    case Currency::Resources:
      return resourcesAmountText;
    case Currency::Gold:
      return goldAmountText;
    case Currency::Crystals:
      break;
  }
  return nullptr;
}

Vec2 CurrencyUI::GetCurrencyIconPosition(Currency currecy) const {
  const Ref<SceneObject> icon = currecy == Currency::Gold        ? goldIcon
                                : currecy == Currency::Resources ? resourcesIcon
                                                                 : nullptr;
  return icon ? icon->Position() : Vec2{0, 0};
}

void CurrencyUI::UpdateCurrencyUI(Currency currency) {
  if (!GetObject()->IsActiveInHierarchy()) return;
  const auto text = TextOf(currency);
  const auto wallet = CurrenciesManager::Instance;
  if (!text || !wallet) return;
  // The start is the displayed number, not the wallet's previous amount: if a roll from 100 to 200
  // has reached 150 when the wallet drops to 120, the new roll runs from 150 to 120.
  const int oldAmount = ShownAmount(*text);
  const int newAmount = wallet->GetCurrencyAmount(currency);
  if (oldAmount == newAmount) return;

  // Only Gold that falls counts as spending. A scene text of 500 replaced by a starting amount of
  // 100 would look like a purchase too, which the comparison with the initial text rules out, as
  // does the wait for the level to be initialized.
  if (currency == Currency::Gold && newAmount < oldAmount &&
      text->GetText() != _initialGoldTooltipText && onSpendGoldFeedbacks &&
      LevelInitializer::Instance && LevelInitializer::Instance->IsInitialized) {
    onSpendGoldFeedbacks->Play();
  }
  // A newer change rolls on from the number shown, in place of the older roll.
  RoutineHandle& roll = currency == Currency::Gold ? goldRoll : resourcesRoll;
  // Two live routines would write the same text in turn every frame. Separate handles let Gold and
  // Resources roll side by side.
  roll.Stop();
  roll = StartRoutine(AnimateCurrencyChange(text, oldAmount, newAmount));
}

Routine CurrencyUI::AnimateCurrencyChange(Ref<Text> text, int oldAmount, int newAmount) {
  float elapsed = 0;
  while (elapsed < rollingNumbersAnimationDuration) {
    elapsed += Time::RealDelta();
    // The clamp keeps a long last frame from overshooting. Going from 100 to 200 in 0.5 s, the
    // text shows 120 after 0.1 s.
    const float t = Clamp01(elapsed / rollingNumbersAnimationDuration);
    const float amount =
        static_cast<float>(oldAmount) + static_cast<float>(newAmount - oldAmount) * t;
    text->SetText(std::to_string(UtilsClass::NormalIntRounding(amount)));
    co_await NextFrame();
  }
  // Writes the exact integer, because a float cannot hold every int above 16777216. With a
  // duration of 0 the loop is skipped and this is the only write.
  text->SetText(std::to_string(newAmount));
}

void CurrencyUI::UpdateResourcesTooltip() {
  const auto wallet = CurrenciesManager::Instance;
  if (!resourcesTooltip || !wallet) return;
  const int rate = wallet->GetResourcesProductionRate();
  const auto [perTick, permanent, bonus, curse] = wallet->GetResourcesProductionRateInfo();
  const int fromTraits =
      UtilsClass::NormalIntRounding(bonus * static_cast<float>(perTick + permanent));

  std::string body =
      fmt::format("{0} ({1} {2}", rate, LocalizationTables::Get("UIElements", "Base"), perTick);
  if (permanent >= 1) {
    body += fmt::format(" + {0} {1}", permanent,
                        LocalizationTables::Get("UIElements", "Resources.ProductionIncreased"));
  }
  if (fromTraits >= 1) {
    body += fmt::format(" + {0} {1}", fromTraits, LocalizationTables::Get("KeyWords", "Trait"));
  }
  // The reduction is what the rate lacks of the other parts, so the line adds up: base 10,
  // permanent 2 and a bonus of 0.25 make 10 + 2 + 3 = 15, and a rate of 12 adds "- 3".
  if (const int cursed = rate - (perTick + permanent + fromTraits); cursed < 0) {
    body += fmt::format(" - {0} {1}", -cursed,
                        LocalizationTables::Get("UIElements", "Map.Curses.Title"));
  }
  body += ")";
  resourcesTooltip->SetText("BodyText", prodRateTooltipString + " " + body);
}

}  // namespace keepward
