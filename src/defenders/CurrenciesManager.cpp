#include "defenders/CurrenciesManager.h"

#include "core/util/CustomDebug.h"

namespace keepward {

void CurrenciesManager::AddCurrency(Currency currency, int amount, bool /*isDelayedCurrency*/) {
  amounts[currency] += amount;
  OnCurrencyAmountChanged.Raise(currency);
}

void CurrenciesManager::ResetCurrency(Currency currency) {
  if (currency == Currency::Crystals) {
    CustomDebug::Log("Crystals are never reset");
    return;
  }
  amounts[currency] = 0;
  OnCurrencyAmountChanged.Raise(currency);
}

void CurrenciesManager::IncreaseProductionRate(Currency currency, int increaseAmount,
                                               bool isPermanent) {
  if (currency != Currency::Resources) return;
  // TODO: permanent increases count apart, and last beyond the level.
  if (!isPermanent) resourcesProductionRate += increaseAmount;
  OnResourcesProductionRateChanged.Raise();
}

void CurrenciesManager::ResetProductionRate(Currency currency) {
  if (currency != Currency::Resources) return;
  resourcesProductionRate = 0;
  OnResourcesProductionRateChanged.Raise();
}

}  // namespace keepward
