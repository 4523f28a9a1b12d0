#pragma once

#include "core/types/Currency.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Grants currency as coins that fly to its counter.
/// TODO: the coins and their flight; so far the amount is only added up.
class CollectCoinUI final : public Component {
 public:
  static inline Ref<CollectCoinUI> Instance;

  void CollectCurrency(Currency currency, int amount) {
    if (currency == Currency::Gold) collectedGold += amount;
  }

  int collectedGold = 0;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
