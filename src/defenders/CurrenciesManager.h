#pragma once

#include "core/contracts/ISaveable.h"
#include "core/types/Currency.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class StatsSystem;

/// The run's wallet: what the player holds of each currency, the Resources produced on a timer
/// while a wave is spawning, and the amounts already granted that are still flying to the counter
/// on screen. It refuses nothing: the screens ask `CanAffordCurrency` before they spend.
class CurrenciesManager final : public Component, public ISaveable {
 public:
  static inline Ref<CurrenciesManager> Instance;

  /// Also for 0, which refreshes the displays. A delayed amount is the landing of one announced
  /// by `WillAddCurrency`.
  void AddCurrency(Currency currency, int amount, bool isDelayedCurrency = false);
  /// Without any test: an amount may go below 0.
  void SpendCurrency(Currency currency, int amount);
  bool CanAffordCurrency(Currency currency, int amount) const {
    return GetCurrencyAmount(currency) >= amount;
  }
  int GetCurrencyAmount(Currency currency) const { return currencyOwnedDict.value_or(currency, 0); }
  /// Crystals are never reset.
  void ResetCurrency(Currency currency);
  /// Announces an amount whose coins are on their way.
  void WillAddCurrency(Currency currency, int amount) { _delayedCurrencyDict[currency] += amount; }
  int GetDelayedCurrency(Currency currency) const {
    return _delayedCurrencyDict.value_or(currency, 0);
  }

  /// Only Resources are produced. A permanent increase lasts beyond the level.
  void IncreaseProductionRate(Currency currency, int increaseAmount, bool isPermanent);
  /// Ends the level's production; the permanent increases stay.
  void ResetProductionRate(Currency currency);
  /// What one tick credits: the per-tick amounts with the hero's bonus and the map's curse.
  int GetResourcesProductionRate() const;
  struct ProductionRateInfo {
    int amountPerTick = 0;
    int permanentIncrease = 0;
    float bonus = 0;
    float curse = 0;
  };
  ProductionRateInfo GetResourcesProductionRateInfo() const {
    return {resourcesAmountPerTick, resourcesIncreasePermanent, resourcesBonus, resourcesDiffNerf};
  }
  /// How far the running tick has come, from 0 to 1.
  float GetPctTimeCollected() const { return 1 - timer / resourcesIncreaseTime; }
  int GetResourcesAmountLastProduced() const { return resourcesAmountLastProduced; }
  int GetNPermanentResourcesProduction() const { return resourcesIncreasePermanentN; }
  float GetGoldBonus() const { return goldBonus; }

  /// Finds the hero and follows its bonuses.
  void GetGameObjects();
  void RaiseCurrencyAmountChanged(Currency currency);
  void InitialiseCurrencies();

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override;

  /// The Resources owned right after the last tick was credited.
  int resourcesAmountLastProduced = 0;
  /// While the wave is spawning; the timer runs only then.
  bool isGatheringResources = false;

  Event<> OnGoldAmountChanged;
  Event<> OnResourcesAmountChanged;
  Event<> OnResourcesProductionRateChanged;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void CheckContent() const override;

  void HandleHeroStatChanged();
  void HandleMapCursesChanged();
  void ReadCurse();

  int resourcesAmountPerTick = 0;
  /// Seconds of game time between two ticks.
  float resourcesIncreaseTime = 5;
  int resourcesIncreasePermanentN = 0;
  int resourcesIncreasePermanent = 0;
  int goldInitialAmount = 0;
  int crystalsInitialAmount = 0;

  Ref<StatsSystem> heroStats;
  OrderedMap<Currency, int> currencyOwnedDict;
  OrderedMap<Currency, int> _delayedCurrencyDict{
      {Currency::Resources, 0}, {Currency::Gold, 0}, {Currency::Crystals, 0}};
  float timer = 0;
  float resourcesBonus = 0;
  float resourcesDiffNerf = 0;
  float goldBonus = 0;

  DESIGNER_FIELDS(CurrenciesManager, resourcesAmountPerTick, resourcesIncreaseTime,
                  goldInitialAmount, crystalsInitialAmount)
};

}  // namespace keepward
