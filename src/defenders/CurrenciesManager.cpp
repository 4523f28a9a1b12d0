/*
 * Holds the player's currencies and produces Resources at intervals while a wave is under way.
 * Changes to an amount go through one method that raises the event of that currency, and the
 * production rate is worked out on request from the wave and permanent increases, the hero's bonus
 * and the map's curse. Loading has two steps: LoadStateAwake restores the values silently, and
 * LoadStateStart, which must come after it, tells the listeners.
 */
#include "defenders/CurrenciesManager.h"

#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "enemies/WaveManager.h"
#include "engine/devices/Devices.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "run/DifficultyManager.h"

namespace keepward {
namespace {

constexpr int kEditorGrant = 1000;

}  // namespace

void CurrenciesManager::CheckContent() const {
  // At 0 the timer would never rise above 0, and Update would pay out on each frame.
  if (resourcesIncreaseTime <= 0) throw Failure("resourcesIncreaseTime must be above 0");
}

void CurrenciesManager::Awake() {
  if (Instance && Instance != this) CustomDebug::Log("A second wallet gives way to the first");
  // An instance that is turned away stops here, before it sets anything up.
  if (!BecomeUnique(Instance, this)) return;
  InitialiseCurrencies();
  isGatheringResources = false;
}

void CurrenciesManager::Start() {
  if (const auto difficulty = DifficultyManager::Instance) {
    difficulty->OnMapCursesChanged.Subscribe(this, &CurrenciesManager::HandleMapCursesChanged);
  }
  AddCurrency(Currency::Gold, goldInitialAmount);
  AddCurrency(Currency::Crystals, crystalsInitialAmount);
  if (const auto waves = WaveManager::Instance) {
    // Production pauses when a wave is spawned and goes on once it has started.
    waves->OnWaveSpawned.Subscribe(this, [this] { isGatheringResources = false; });
    waves->OnWaveStarted.Subscribe(this, [this] { isGatheringResources = true; });
  }
}

void CurrenciesManager::InitialiseCurrencies() {
  currencyOwnedDict = {};
  // Gives each currency an entry, so that none is missing from the wallet.
  for (const Currency currency : EnumValues<Currency>()) currencyOwnedDict[currency] = 0;
}

// Amounts

void CurrenciesManager::AddCurrency(Currency currency, int amount, bool isDelayedCurrency) {
  currencyOwnedDict[currency] += amount;
  // A delayed amount moves from one account to the other, so their sum, which SaveState writes,
  // stays the same: 100 owned and 20 delayed become 120 and 0.
  if (isDelayedCurrency) _delayedCurrencyDict[currency] -= amount;
  RaiseCurrencyAmountChanged(currency);
}

// Takes the amount without looking at the balance, so callers must make sure beforehand that it is
// covered.
void CurrenciesManager::SpendCurrency(Currency currency, int amount) {
  currencyOwnedDict[currency] -= amount;
  RaiseCurrencyAmountChanged(currency);
}

void CurrenciesManager::ResetCurrency(Currency currency) {
  if (currency == Currency::Crystals) {
    CustomDebug::Log("Crystals are never reset");
    return;
  }
  currencyOwnedDict[currency] = 0;
  RaiseCurrencyAmountChanged(currency);
}

void CurrenciesManager::RaiseCurrencyAmountChanged(Currency currency) {
  switch (currency) {
    case Currency::Resources:
      OnResourcesAmountChanged.Raise();
      break;
    case Currency::Gold:
      OnGoldAmountChanged.Raise();
      break;
    // Changes to Crystals raise no event, so whoever shows them has to read the amount.
    case Currency::Crystals:
      break;
  }
}

// Production

void CurrenciesManager::IncreaseProductionRate(Currency currency, int increaseAmount,
                                               bool isPermanent) {
  // Resources are the only currency with a production rate; calls for others do nothing.
  if (currency != Currency::Resources) return;
  if (isPermanent) {
    resourcesIncreasePermanent += increaseAmount;
    ++resourcesIncreasePermanentN;
  } else {
    resourcesAmountPerTick += increaseAmount;
  }
  OnResourcesProductionRateChanged.Raise();
}

void CurrenciesManager::ResetProductionRate(Currency currency) {
  if (currency != Currency::Resources) return;
  // Only the temporary part is cleared; permanent increases stay in the rate.
  resourcesAmountPerTick = 0;
  OnResourcesProductionRateChanged.Raise();
}

int CurrenciesManager::GetResourcesProductionRate() const {
  const auto perTick = static_cast<float>(resourcesAmountPerTick + resourcesIncreasePermanent);
  // The curse is added, so it must be negative to lower the rate: a bonus of 0.5, a curse of -0.2
  // and 10 per tick give 1.3 * 10 = 13.
  return UtilsClass::NormalIntRounding(((resourcesBonus + 1) + resourcesDiffNerf) * perTick);
}

void CurrenciesManager::Update() {
  // Pays out first and then restarts the timer at the full interval, so a frame's overshoot is not
  // carried over. Outside of gathering the timer keeps its remaining time.
  if (timer <= 0) {
    AddCurrency(Currency::Resources, GetResourcesProductionRate());
    timer = resourcesIncreaseTime;
    // This is the total owned after the tick, not the amount the tick added.
    resourcesAmountLastProduced = GetCurrencyAmount(Currency::Resources);
  }
  if (isGatheringResources) timer -= Time::Delta();

  if (World::IsEditor()) {
    const Devices& devices = World::Get<Devices>();
    if (devices.WasKeyPressed(Key::F)) AddCurrency(Currency::Resources, kEditorGrant);
    if (devices.WasKeyPressed(Key::G)) AddCurrency(Currency::Gold, kEditorGrant);
  }
}

// What the rate depends on

void CurrenciesManager::GetGameObjects() {
  const Ref<SceneObject> hero = FindWithTag("Player");
  heroStats = hero ? hero->GetComponent<StatsSystem>() : nullptr;
  if (!heroStats) {
    CustomDebug::Log("The wallet finds no hero to take its bonuses from");
    return;
  }
  heroStats->OnStatChanged.Subscribe(this, &CurrenciesManager::HandleHeroStatChanged);
  // Reads the bonuses once right away, since stats set before the subscription will not be
  // reported.
  HandleHeroStatChanged();
}

void CurrenciesManager::HandleHeroStatChanged() {
  const float bonus = heroStats->GetStat(Stat::ResourcesBonus);
  // The handler runs on stat changes in general, so the rate event is raised only if this bonus
  // really moved. The gold bonus plays no part in the rate and needs no event.
  if (bonus != resourcesBonus) {
    resourcesBonus = bonus;
    OnResourcesProductionRateChanged.Raise();
  }
  goldBonus = heroStats->GetStat(Stat::GoldBonus);
}

void CurrenciesManager::HandleMapCursesChanged() {
  // Read before raising, so that listeners asking for the rate already get the new one.
  ReadCurse();
  OnResourcesProductionRateChanged.Raise();
}

void CurrenciesManager::ReadCurse() {
  const auto difficulty = DifficultyManager::Instance;
  resourcesDiffNerf =
      difficulty ? difficulty->GetMapCurseValue(DifficultyItem::ResourcesCollected) : 0;
}

// Saving

void CurrenciesManager::SaveState() {
  OrderedMap<Currency, int> owned;
  for (const Currency currency : EnumValues<Currency>()) {
    // Coins still in flight are counted, so that a save in the middle of their flight keeps them.
    owned[currency] = GetCurrencyAmount(currency) + GetDelayedCurrency(currency);
  }
  SaveStore::Save("currencyOwnedDict", owned);
  SaveStore::Save("resourcesAmountPerTick", resourcesAmountPerTick);
  // The amount is stored under a key ending in "Time"; LoadStateAwake reads the same key, so the
  // two must change together or existing saves lose the value.
  SaveStore::Save("resourcesIncreasePermanentTime", resourcesIncreasePermanent);
  SaveStore::Save("resourcesIncreasePermanentN", resourcesIncreasePermanentN);
}

void CurrenciesManager::LoadStateAwake() {
  // The current values serve as fallbacks, so an entry missing from the save leaves its field as
  // it was.
  currencyOwnedDict = SaveStore::Load("currencyOwnedDict", currencyOwnedDict);
  resourcesAmountPerTick = SaveStore::Load("resourcesAmountPerTick", resourcesAmountPerTick);
  resourcesIncreasePermanent =
      SaveStore::Load("resourcesIncreasePermanentTime", resourcesIncreasePermanent);
  resourcesIncreasePermanentN =
      SaveStore::Load("resourcesIncreasePermanentN", resourcesIncreasePermanentN);
}

void CurrenciesManager::LoadStateStart() {
  // The restored curses raise no change of their own, and the rate must follow them at once.
  ReadCurse();
  OnResourcesProductionRateChanged.Raise();
  OnResourcesAmountChanged.Raise();
  OnGoldAmountChanged.Raise();
}

}  // namespace keepward
