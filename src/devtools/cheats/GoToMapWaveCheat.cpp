#include "devtools/cheats/GoToMapWaveCheat.h"

#include "core/types/Currency.h"
#include "defenders/CurrenciesManager.h"
#include "devtools/cheats/BuildCheat.h"
#include "enemies/WaveManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

/// The Gold comes in coins of ten.
constexpr int kGoldStep = 10;
constexpr int kLeastCoins = 3;

}  // namespace

void GoToMapWaveCheat::Start() {
  if (!World::IsEditor()) {
    GetObject()->SetActive(false);
    return;
  }
  if (!overrideMapWave) return;
  if (RunManager::Instance) RunManager::Instance->MapN = map;
  if (const auto waves = WaveManager::Instance) {
    waves->WaveNumber = wave - 1;
    // The level's start keeps this wave number instead of counting from 0.
    waves->IsCheatWave = true;
  }
  if (const auto build = FindOfType<BuildCheat>()) build->GrantBuild(map);
  if (CurrenciesManager::Instance) {
    const int coins = Random::Range(kLeastCoins, 2 * wave + 8);
    CurrenciesManager::Instance->AddCurrency(Currency::Gold, kGoldStep * coins);
  }
}

}  // namespace keepward
