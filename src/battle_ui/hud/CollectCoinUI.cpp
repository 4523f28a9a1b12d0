/*
 * Pays out an amount through flying coins, in two stages of routines. The first announces the
 * total to the wallet, spawns the coins one after another and, after a pause, starts a second
 * routine for each coin with its share. That second routine moves the coin, credits the share and
 * removes the coin. The announcement has to come before the credits. Amounts travel as routine
 * arguments, so several payouts can be under way together.
 */
#include "battle_ui/hud/CollectCoinUI.h"

#include <cmath>

#include "battle_ui/hud/CurrencyUI.h"
#include "core/util/Helpers.h"
#include "defenders/CurrenciesManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/Tweener.h"
#include "engine/platform/Random.h"
#include "engine/scene/Find.h"

namespace keepward {

void CollectCoinUI::Awake() {
  Instance = this;
  Helpers::DeleteChildren(GetObject());
}

void CollectCoinUI::CollectCurrency(Currency currency, int totalAmount) {
  CollectCurrency(currency, totalAmount, Position());
}

void CollectCoinUI::CollectCurrency(Currency currency, int totalAmount, Vec2 startPos) {
  StartRoutine(CollectCurrencyAnimation(currency, totalAmount, startPos));
}

int CollectCoinUI::CoinCount(int totalAmount) const {
  if (totalAmount <= 0) return 0;
  // Both lower bounds of 1 guard against designer values of 0: one keeps the division defined, the
  // other keeps the clamp's upper limit from falling below its lower one. With 20 per coin and at
  // most 20 coins, a total of 15 gives 1 coin, 110 gives 5 and 1000 gives 20.
  const int perCoin = std::max(1, amountPerCoin);
  return std::clamp(totalAmount / perCoin, 1, std::max(1, maxNCoins));
}

Routine CollectCoinUI::CollectCurrencyAnimation(Currency currency, int totalAmount, Vec2 startPos) {
  // Nothing to hand out: announcing it would leave a debt on its way for good.
  const int nCoins = CoinCount(totalAmount);
  if (nCoins == 0) co_return;
  if (const auto wallet = CurrenciesManager::Instance)
    wallet->WillAddCurrency(currency, totalAmount);

  const Template& prefab = currency == Currency::Gold ? goldPrefab : resourcesPrefab;
  RandomGenerator& random = Random::Cosmetic();
  std::vector<Ref<SceneObject>> coins;
  for (int i = 0; i < nCoins; ++i) {
    // Without a coin to show, the share still lands.
    const Ref<SceneObject> coin =
        prefab ? Instantiate(prefab, GetObject()) : SceneObject::Create("Coin", GetObject());
    coin->SetPosition(startPos + Vec2{random.Range(-spawnXOffset, spawnXOffset),
                                      random.Range(-spawnYOffset, spawnYOffset)});
    Tweener::Play(Tween::PunchPosition(coin, {0, 30}, random.Range(0.0f, coinPunchMaxDuration), 10,
                                       1, Ease::InOutElastic),
                  TweenClock::Real);
    coins.push_back(coin);
    co_await RealSeconds(0.01f);
  }
  co_await RealSeconds(0.5f);

  // With no counter in sight, as while a dialogue hides the HUD, the coins still land.
  currencyUI = FindOfType<CurrencyUI>();
  const Vec2 destination = currencyUI ? currencyUI->GetCurrencyIconPosition(currency) : Vec2{0, 0};

  // Rounding the share up lets the coins cover the total, and the last ones take what is left: 45
  // over 2 coins gives 23 and then 22.
  const int perCoin = std::max(
      1, static_cast<int>(std::ceil(static_cast<float>(totalAmount) / static_cast<float>(nCoins))));
  int pending = totalAmount;
  for (const Ref<SceneObject>& coin : coins) {
    const int amount = std::min(perCoin, pending);
    StartRoutine(CollectOneCoinAnimation(coin, destination, currency, amount));
    pending -= amount;
    co_await RealSeconds(0.05f);
  }
}

Routine CollectCoinUI::CollectOneCoinAnimation(Ref<SceneObject> coin, Vec2 destination,
                                               Currency currency, int amount) {
  if (coin) {
    // The punch from the burst may still be running and would write the same position as the
    // flight.
    Tweener::Stop(coin);
    Tweener::Play(Tween::Move(coin, destination, pathDuration, Ease::InBack), TweenClock::Real);
  }
  co_await RealSeconds(pathDuration * 0.995f);
  // The credit must not hang on the coin's look: a coin that is gone still pays.
  const auto arrival = coin ? coin->GetComponentInChildren<FeedbackPlayer>() : nullptr;
  if (arrival) arrival->Play();
  if (const auto wallet = CurrenciesManager::Instance) wallet->AddCurrency(currency, amount, true);
  if (!coin) co_return;
  // The feedback sits among the coin's children, so destroying the coin earlier would cut it
  // short.
  if (arrival) co_await Until([&arrival] { return !arrival || !arrival->IsPlaying(); });
  if (coin) Destroy(coin);
}

}  // namespace keepward
