/*
 * Computes the whole reward first and only then animates it. ShowBeatLevelUI completes the level's
 * counters, turns them into rows and a total, and starts a routine that draws the rows while a
 * second one rolls the number. When the rows are done, that routine completes the level in the
 * tracker, hands over the Gold and sets _hasGrantedCurrency, without which Continue does nothing.
 */
#include "battle_ui/scores/BeatLevelUI.h"

#include <cmath>

#include "battle_ui/hud/CollectCoinUI.h"
#include "core/health/HealthSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "defenders/Castle.h"
#include "defenders/CurrenciesManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "run/RunManager.h"
#include "run/scores/LevelScoreTracker.h"

namespace keepward {
namespace {

/// From this map on, a won level counts twice.
constexpr int kDoubledLevelFromMap = 4;

/// The castle of the map just won; those of options being cleaned are on their way out.
Ref<HealthSystem> LiveCastleHealth() {
  // Takes the first castle that is not about to be destroyed; null if there is none, and then no
  // castle damage is added.
  for (const Ref<Castle>& castle : FindAllOfType<Castle>()) {
    if (!castle->GetObject()->IsDoomed()) return castle->GetComponent<HealthSystem>();
  }
  return nullptr;
}

}  // namespace

void BeatLevelUI::Awake() {
  Instance = this;
  battleUI = FindByName("BattleUI", Inactive::Include);
  goldRewardText = TextAt(GetObject(), "Reward/GoldAmount");
  if (const Ref<SceneObject> continueButton = GetObject()->Find("ContinueBtn")) {
    if (const auto button = continueButton->GetComponent<Button>()) {
      button->OnClick.Subscribe(this, &BeatLevelUI::Continue);
    }
  }
  _hasGrantedCurrency = false;
}

void BeatLevelUI::Start() {
  // If the screen was opened before Start ran, it must stay visible.
  if (!isOpen) GetObject()->SetActive(false);
}

void BeatLevelUI::ShowBeatLevelUI() {
  if (battleUI) battleUI->SetActive(false);
  GetObject()->SetActive(true);
  // Shown again while open, it draws afresh but is still one panel that closes once.
  if (!isOpen) {
    isOpen = true;
    if (onOpenFeedback) onOpenFeedback->Play();
    OnOpenUI.Raise();
  }
  if (const Ref<LevelScoreTracker> score = LevelScoreTracker::Instance) {
    if (const Ref<HealthSystem> castle = LiveCastleHealth();
        castle && castle->GetHealthAmountMax() > 0) {
      // The share of health lost: 30 left of 40 adds 0.25. The casts keep the division from
      // dropping the fraction, and the test above keeps the maximum from being zero.
      score->AddCastleDamagePct(1 - static_cast<float>(castle->GetHealthAmount()) /
                                        static_cast<float>(castle->GetHealthAmountMax()));
    }
    score->AddWavesDefended(true);
  }
  // Reads the counters, so it has to follow the two additions above.
  CalculateTotalScoreAndPrepareData();
  _hasGrantedCurrency = false;
  // Both routines of an earlier showing are stopped, or two would fill the same rows and text. The
  // roll has its own handle because it runs beside the drawing.
  animation.Stop();
  rolling.Stop();
  animation = StartRoutine(AnimateAndCollect());
}

void BeatLevelUI::CalculateTotalScoreAndPrepareData() {
  totalScore = 0;
  scoreItemsData.clear();
  const Ref<LevelScoreTracker> score = LevelScoreTracker::Instance;
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  for (const ScoreItemLocalization& row : scoreItemLocalizationList) {
    const float value = score ? score->GetScoreItem(row.scoreItem) : 0;
    // The fraction is dropped row by row, so the total is the sum of the points shown. A value of
    // 0.25 with a weight of -100 takes away 25.
    int points = static_cast<int>(value * row.weight);
    // A value of 1 with a weight of 50 gives 50 points on map 3 and 100 on map 4.
    if (row.scoreItem == ScoreItem::LevelCompleted && mapN >= kDoubledLevelFromMap) points *= 2;
    totalScore += points;
    const std::string valueText = row.scoreItem == ScoreItem::CastleDamagePct
                                      ? fmt::format("{}%", static_cast<int>(value * 100))
                                      : FormatGroupedThousands(static_cast<int>(value));
    scoreItemsData.push_back(
        {row.textLocalizedString.Get(), valueText, points, GetColourValue(row.weight)});
  }
  const float goldBonus =
      CurrenciesManager::Instance ? CurrenciesManager::Instance->GetGoldBonus() : 0;
  if (goldBonus > 0) {
    // Taken from the rows' sum before it is added: with a bonus of 0.25, 200 points give 50 more,
    // shown as "+25%", and a total of 250.
    const int bonus = static_cast<int>(goldBonus * static_cast<float>(totalScore));
    totalScore += bonus;
    scoreItemsData.push_back({goldBonusLocalization.Get(),
                              fmt::format("+{}%", static_cast<int>(goldBonus * 100)), bonus,
                              GetColourValue(goldBonus)});
  }
  CustomDebug::Log("The level is won for {} Gold", totalScore);
}

Routine BeatLevelUI::AnimateAndCollect() {
  // Lasts as long as the drawing of the rows: four rows at 0.5 seconds each make a roll of 2
  // seconds.
  rolling = StartRoutine(AnimateCurrencyChange(
      0, totalScore, goldRewardText,
      rollingNumbersAnimationDuration * static_cast<float>(scoreItemsData.size())));
  co_await AnimateTotalScoreAndDrawItems();
  // The total was worked out before the animation, so completing the level here cannot change it.
  if (LevelScoreTracker::Instance) LevelScoreTracker::Instance->CompleteLevel(true);
  if (const Ref<CollectCoinUI> coins = CollectCoinUI::Instance) {
    coins->CollectCurrency(Currency::Gold, totalScore,
                           goldRewardText ? goldRewardText->Position() : Position());
  } else if (CurrenciesManager::Instance && totalScore > 0) {
    CurrenciesManager::Instance->AddCurrency(Currency::Gold, totalScore);
  }
  _hasGrantedCurrency = true;
}

Routine BeatLevelUI::AnimateTotalScoreAndDrawItems() {
  const Ref<SceneObject> parent = GetObject()->Find("ScoreItems");
  if (parent) Helpers::DeleteChildren(parent);
  for (const ScoreRowData& data : scoreItemsData) {
    if (parent && scoreItemTemplate) {
      FillScoreRow(Instantiate(scoreItemTemplate, parent), data);
    }
    // Waits even when no row could be made, so the pace stays that of the roll.
    co_await Seconds(rollingNumbersAnimationDuration);
  }
}

Routine BeatLevelUI::AnimateCurrencyChange(int oldAmount, int newAmount, Ref<Text> currencyText,
                                           float duration) {
  if (!currencyText) co_return;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::Delta();
    // The last step may pass the end, so the exact amount is written after the loop. With a
    // duration of 0 the loop is skipped, and nothing is divided by zero.
    currencyText->SetText(RolledAmount(oldAmount, newAmount, elapsed / duration));
    co_await NextFrame();
  }
  currencyText->SetText(FormatGroupedThousands(newAmount));
}

void BeatLevelUI::Continue() {
  if (!_hasGrantedCurrency) return;
  // Cleared at once, so a second press cannot raise the events again.
  _hasGrantedCurrency = false;
  isOpen = false;
  GetObject()->SetActive(false);
  if (battleUI) battleUI->SetActive(true);
  OnContinueNextLevel.Raise();
  OnCloseUI.Raise();
}

}  // namespace keepward
