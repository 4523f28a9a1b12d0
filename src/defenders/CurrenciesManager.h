#pragma once

#include "core/types/Currency.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// What the player holds of each currency, and how many Resources each production tick brings.
/// TODO: the production ticks during waves, delayed amounts, the Resources curse, permanent
/// increases and saving.
class CurrenciesManager : public Component {
 public:
  static inline Ref<CurrenciesManager> Instance;

  int GetCurrencyAmount(Currency currency) const { return amounts.value_or(currency, 0); }
  /// Also for 0, which refreshes the displays.
  void AddCurrency(Currency currency, int amount, bool isDelayedCurrency = false);
  /// Crystals are never reset.
  void ResetCurrency(Currency currency);
  /// Only Resources are produced.
  void IncreaseProductionRate(Currency currency, int increaseAmount, bool isPermanent);
  void ResetProductionRate(Currency currency);
  int GetResourcesProductionRate() const { return resourcesProductionRate; }

  /// The Resources credited by the last production tick.
  int resourcesAmountLastProduced = 0;

  Event<Currency> OnCurrencyAmountChanged;
  Event<> OnResourcesProductionRateChanged;

 protected:
  void Awake() override { Instance = this; }

 private:
  OrderedMap<Currency, int> amounts;
  int resourcesProductionRate = 0;
};

}  // namespace keepward
