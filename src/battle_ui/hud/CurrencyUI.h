#pragma once

#include "core/types/Currency.h"
#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;
class StatsSystem;
class Text;
class TooltipTrigger;

/// The HUD's Resources and Gold counters. Each change rolls the number shown from the old amount
/// to the new one in real time, so it goes on while a panel pauses the game, and spending Gold
/// plays a feedback. The Resources counter's tooltip breaks the production down into its parts.
class CurrencyUI final : public Component {
 public:
  /// Where coins of that currency fly to; the zero position for a currency without a counter.
  Vec2 GetCurrencyIconPosition(Currency currecy) const;

  /// The icons that coins fly to.
  Ref<SceneObject> goldIcon;
  Ref<SceneObject> resourcesIcon;
  Ref<TooltipTrigger> resourcesTooltip;
  Ref<FeedbackPlayer> onSpendGoldFeedbacks;
  float rollingNumbersAnimationDuration = 0.5f;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void UpdateGold() { UpdateCurrencyUI(Currency::Gold); }
  void UpdateResources() { UpdateCurrencyUI(Currency::Resources); }
  void UpdateCurrencyUI(Currency currency);
  Routine AnimateCurrencyChange(Ref<Text> text, int oldAmount, int newAmount);
  /// Writes both amounts as they are, with no roll.
  void ShowCurrentAmounts();
  void UpdateResourcesTooltip();
  Ref<Text> TextOf(Currency currency) const;

  Ref<Text> goldAmountText;
  Ref<Text> resourcesAmountText;
  Ref<StatsSystem> heroStats;
  std::string prodRateTooltipString = "Production Rate (every 6s):";
  std::string _initialResourcesTooltipText;
  std::string _initialGoldTooltipText;
  RoutineHandle goldRoll;
  RoutineHandle resourcesRoll;
  /// From its start on, being shown again writes the amounts afresh.
  bool shown = false;

  DESIGNER_FIELDS(CurrencyUI, goldIcon, resourcesIcon, resourcesTooltip, onSpendGoldFeedbacks,
                  rollingNumbersAnimationDuration)
};

}  // namespace keepward
