#pragma once

#include "core/types/Currency.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class CurrencyUI;

/// Hands out Gold and Resources that the player has earned where he can see it: they burst out as
/// coins where they were earned and fly to their counter, and each coin credits its share as it
/// lands. The whole amount is announced to the wallet at once, so a save in between keeps it.
/// Everything runs in real time, so the coins fly on while a panel pauses the game.
class CollectCoinUI final : public Component {
 public:
  static inline Ref<CollectCoinUI> Instance;

  /// From the coin animator's own position.
  void CollectCurrency(Currency currency, int totalAmount);
  /// `startPos` is in the interface's world space.
  void CollectCurrency(Currency currency, int totalAmount, Vec2 startPos);
  Routine CollectCurrencyAnimation(Currency currency, int totalAmount, Vec2 startPos);

  /// How many coins a delivery of that total flies: none for nothing.
  int CoinCount(int totalAmount) const;

  /// One coin of each currency, each with a `FeedbackPlayer` among its children to play on
  /// arrival.
  Template goldPrefab;
  Template resourcesPrefab;
  int amountPerCoin = 20;
  int maxNCoins = 20;
  /// Seconds a coin flies.
  float pathDuration = 1;
  /// Half the width and half the height of the burst.
  float spawnXOffset = 80;
  float spawnYOffset = 30;
  float coinPunchMaxDuration = 0.5f;
  /// The counter that the last delivery flew to.
  Ref<CurrencyUI> currencyUI;

 private:
  void Awake() override;

  Routine CollectOneCoinAnimation(Ref<SceneObject> coin, Vec2 destination, Currency currency,
                                  int amount);

  DESIGNER_FIELDS(CollectCoinUI, goldPrefab, resourcesPrefab, amountPerCoin, maxNCoins,
                  pathDuration, spawnXOffset, spawnYOffset, coinPunchMaxDuration)
};

}  // namespace keepward
