/*
 * Waits for the unit's death, then plays the optional feedback and hands the gold to the coin
 * display.
 */
#include "enemies/modifiers/ProvideGoldOnDie.h"

#include "battle_ui/hud/CollectCoinUI.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"

namespace keepward {

void ProvideGoldOnDie::Awake() {
  _statsSystem = GetComponent<StatsSystem>();
  GetComponent<HealthSystem>()->OnDied.Subscribe(this, &ProvideGoldOnDie::ProvideGold);
}

int ProvideGoldOnDie::GetGoldAmount() const {
  // The cast cuts off the fraction before adding: a base of 5 with a bonus of 1.9 gives 6.
  return _goldAmountBase + static_cast<int>(_statsSystem->GetStat(Stat::GoldBonus));
}

void ProvideGoldOnDie::ProvideGold() {
  if (_onDieFeedback) _onDieFeedback->Play();
  if (const auto coins = CollectCoinUI::Instance) {
    coins->CollectCurrency(Currency::Gold, GetGoldAmount());
  }
}

}  // namespace keepward
