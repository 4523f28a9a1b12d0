/*
 * Drives a level by events and a periodic check. `InitialiseLevel` sets the Resources, follows the
 * castle and starts the waves; the wave manager's event then arms the check, which starts
 * `EndOfWave` once the field is empty. That routine gives the rewards and either asks for the next
 * wave or ends the level as won. The castle's death takes the other way out, to the retry offer or
 * the endless end screen. `isWaveSpawnCompleted` arms the check, `isLevelFinished` marks the last
 * wave, and `isCastleDestroyed` stops the check.
 */
#include "run/LevelManager.h"

#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "battle_ui/scores/RetryLastWaveManager.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/Castle.h"
#include "defenders/CurrenciesManager.h"
#include "enemies/EnemyTarget.h"
#include "enemies/WaveManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "run/EndlessModeManager.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/reports/DataTracker.h"
#include "run/scores/LevelScoreTracker.h"

namespace keepward {
namespace {

constexpr float kWaveRewardDelay = 1;
constexpr float kLevelCompletedDelay = 0.5f;
constexpr float kCastleTrackDelay = 1;

bool IsEndlessPlay() {
  return EndlessModeManager::Instance && EndlessModeManager::Instance->IsEndlessModeActive();
}

/// The castle of the map being played. Those of options that are being cleaned are on their way
/// out.
Ref<Castle> FindLiveCastle() {
  for (const Ref<Castle>& castle : FindAllOfType<Castle>()) {
    if (!castle->GetObject()->IsDoomed()) return castle;
  }
  return nullptr;
}

}  // namespace

void LevelManager::Awake() {
  chooseWaveRewardUI = FindOfType<ChooseWaveRewardUI>(Inactive::Include);
  chooseRelicUI = FindOfType<ChooseRelicUI>(Inactive::Include);
  if (const auto hero = FindWithTag("Player")) heroStats = hero->GetComponent<StatsSystem>();
  isWaveSpawnCompleted = isLevelFinished = isCastleDestroyed = false;
}

void LevelManager::Start() {
  gameOverScoreUI = GameOverScoreUI::Instance;
  beatLevelUI = BeatLevelUI::Instance;
  if (const auto waves = WaveManager::Instance) {
    waves->OnBossWaveSet.Subscribe(this, [] {});
    waves->OnWaveSpawned.Subscribe(this, &LevelManager::HandleWaveSpawned);
  }
  if (const auto currencies = CurrenciesManager::Instance) {
    currencies->AddCurrency(Currency::Resources, 0);
    currencies->AddCurrency(Currency::Gold, 0);
  }
}

bool LevelManager::IsBetweenMaps() {
  return RunManager::Instance && RunManager::Instance->Phase == PhaseType::Transition;
}

// A level's start

void LevelManager::InitialiseLevel() {
  isLevelFinished = false;

  const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  const Ref<MapSO> map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  if (const auto currencies = CurrenciesManager::Instance; currencies && map) {
    const MapsDB& row = map->GetMapsDB();
    // Reset first, so that the map's initial amount is what the player holds, not an addition to
    // what was left over.
    currencies->ResetCurrency(Currency::Resources);
    currencies->AddCurrency(Currency::Resources, row.ResourcesInitialAmount);
    currencies->ResetProductionRate(Currency::Resources);
    currencies->IncreaseProductionRate(Currency::Resources, row.ResourcesProductionRate, false);
  }

  TrackCastle();
  if (WaveManager::Instance) WaveManager::Instance->InitiateSpawnWaves(true);
  // The castle is looked for again after a second, in case it was not yet in the scene or has been
  // replaced; if it is the same one, `TrackCastle` does nothing.
  StartRoutine(TrackCastleLater());
}

Routine LevelManager::TrackCastleLater() {
  co_await Seconds(kCastleTrackDelay);
  TrackCastle();
}

void LevelManager::TrackCastle() {
  if (IsBetweenMaps()) return;
  const Ref<Castle> castle = FindLiveCastle();
  const Ref<HealthSystem> health = castle ? castle->GetComponent<HealthSystem>() : nullptr;
  // The same health is not subscribed to twice in a row, so this may be called repeatedly, as
  // saving and loading do.
  if (!health || health == castleHealthSystem) return;
  castleHealthSystem = health;
  health->OnDied.Subscribe(this, &LevelManager::HandleCastleDied);
  health->OnDamaged.Subscribe(this, &LevelManager::HandleCastleDamaged);
}

// Waves

void LevelManager::HandleWaveSpawned() {
  isWaveSpawnCompleted = true;
  // True from the moment the last wave has spawned, while its enemies may still be alive;
  // `EndOfWave` reads it once they are gone.
  isLevelFinished = WaveManager::Instance->IsLastWave();
}

void LevelManager::FixedUpdate() {
  // The scene is searched once per `checkInterval`, not on each step. A fallen castle ends the
  // checks, so a field that empties afterwards does not win the level.
  if (!isWaveSpawnCompleted || isCastleDestroyed || Time::Now() < nextCheckTime) return;
  nextCheckTime = Time::Now() + checkInterval;
  const bool levelUpPending = heroStats && heroStats->IsPendingLevelup;
  if (!FindOfType<EnemyTarget>() && !levelUpPending) StartRoutine(EndOfWave());
}

Routine LevelManager::EndOfWave() {
  OnWaveCleared.Raise();
  // Disarms the check before the first wait; otherwise a later check would find the field still
  // empty and start this routine again.
  isWaveSpawnCompleted = false;
  CustomDebug::Log("Wave {} cleared",
                   WaveManager::Instance ? WaveManager::Instance->WaveNumber : 0);

  co_await GiveWaveRewards();
  if (!isLevelFinished) {
    if (WaveManager::Instance) WaveManager::Instance->SetSpawnNextWave();
    co_return;
  }
  // After the last wave the win comes a second after the level-ups: 0.5 + 0.5, with
  // `OnLevelCompleted` raised in between.
  co_await Seconds(kLevelCompletedDelay);
  OnLevelCompleted.Raise();
  co_await Seconds(kLevelCompletedDelay);
  ShowGameOverScreen(true, false);
}

Routine LevelManager::GiveWaveRewards() {
  if (heroStats) co_await heroStats->LevelUpRoutine();
  // The last wave gives only its level-ups, since the end of the level follows.
  if (isLevelFinished) co_return;
  co_await Seconds(kWaveRewardDelay);
  if (chooseWaveRewardUI) chooseWaveRewardUI->InitialiseChooseUI(std::nullopt);
}

Routine LevelManager::GetStartLevelReward(float startingDelay) {
  co_await Seconds(startingDelay);
  if (chooseRelicUI) chooseRelicUI->InitialiseChooseUI(std::nullopt);
}

// The castle

void LevelManager::HandleCastleDied() {
  CustomDebug::Log("The castle is destroyed");
  if (isCastleDestroyed) return;
  // Set before either screen is shown, so a second report of the death is ignored.
  isCastleDestroyed = true;
  if (IsEndlessPlay()) {
    ShowEndlessModeEndScreen();
  } else if (RetryLastWaveManager::Instance) {
    RetryLastWaveManager::Instance->ShowRetryLastWaveUI([manager = Ref<LevelManager>(this)] {
      if (manager) manager->ShowGameOverScreen(false, false);
    });
  }
}

// The end

int LevelManager::GetTrueExtraResources() const {
  const auto currencies = CurrenciesManager::Instance;
  if (!currencies) return 0;
  // With 120 held and 50 last produced, 50 count; with 30 held, 30 count.
  return std::min(currencies->GetCurrencyAmount(Currency::Resources),
                  currencies->resourcesAmountLastProduced);
}

void LevelManager::AbandonRun() {
  // An endless run was won before; ending it as a defeat would count it twice.
  if (IsEndlessPlay()) {
    ShowEndlessModeEndScreen();
  } else {
    ShowGameOverScreen(false, false);
  }
}

void LevelManager::ShowGameOverScreen(bool win, bool /*endless*/) {
  if (LevelScoreTracker::Instance) {
    // Counted before the Resources are reset below, which would leave nothing to count.
    LevelScoreTracker::Instance->AddResourcesSaved(GetTrueExtraResources());
  }
  if (DataTracker::Instance) DataTracker::Instance->LogLevelCompleted(win);

  const auto runs = RunManager::Instance;
  // The run goes on only after a win on a map that is neither unique nor the last. In that case
  // time is not stopped here and `OnGameOver` is not raised. A defeat, or a win without a run
  // manager, goes to the run-end screen.
  const bool runGoesOn = win && runs && !runs->IsUniqueMap && !runs->IsLastMap();
  if (runGoesOn) {
    if (const auto currencies = CurrenciesManager::Instance) {
      currencies->ResetCurrency(Currency::Resources);
      currencies->ResetProductionRate(Currency::Resources);
    }
    if (beatLevelUI) beatLevelUI->ShowBeatLevelUI();
    return;
  }
  Time::SetScale(0);
  if (gameOverScoreUI) gameOverScoreUI->ShowGameOverUI(win, false);
  OnGameOver.Raise({win});
}

void LevelManager::ShowEndlessModeEndScreen() {
  Time::SetScale(0);
  if (LevelScoreTracker::Instance) {
    LevelScoreTracker::Instance->AddResourcesSaved(GetTrueExtraResources());
  }
  if (gameOverScoreUI) gameOverScoreUI->ShowGameOverUI(false, true);
}

// Saving

void LevelManager::SaveState() {
  SaveStore::Save("isWaveSpawnCompleted", isWaveSpawnCompleted);
  SaveStore::Save("isLevelFinished", isLevelFinished);
  // Saving may come before the delayed search has found the castle, so it is looked for here;
  // otherwise its health could be missing from the save.
  TrackCastle();
  if (!IsBetweenMaps() && castleHealthSystem) castleHealthSystem->SaveState("castle");
}

void LevelManager::LoadStateStart() {
  // The restored wave is counted down and spawned again, and its `OnWaveSpawned` starts the test.
  // Starting it now as well would clear the wave twice.
  isWaveSpawnCompleted = false;
  isLevelFinished = SaveStore::Load("isLevelFinished", false);
  TrackCastle();
  if (!IsBetweenMaps() && castleHealthSystem) castleHealthSystem->LoadState("castle");
}

}  // namespace keepward
