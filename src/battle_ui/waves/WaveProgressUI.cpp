/*
 * Shows how far the spawning of the running wave has come. `HandleWaveStarted` activates the
 * object and loads the spawn time, `Update` counts it down into the bar, and the next announcement
 * or a transition phase calls `Hide`.
 */
#include "battle_ui/waves/WaveProgressUI.h"

#include "enemies/WaveManager.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/RunManager.h"

namespace keepward {

void WaveProgressUI::Awake() {
  waveManager = FindOfType<WaveManager>();
  if (!waveManager) return;
  waveManager->OnWaveStarted.Subscribe(this, &WaveProgressUI::HandleWaveStarted);
  waveManager->OnNextWaveSet.Subscribe(this, &WaveProgressUI::Hide);
}

void WaveProgressUI::Start() {
  if (const auto run = RunManager::Instance) {
    run->OnStartTransitionPhase.Subscribe(this, &WaveProgressUI::Hide);
  }
  Hide();
}

void WaveProgressUI::HandleWaveStarted() {
  GetObject()->SetActive(true);
  _timeToFinishSpawning = waveManager->GetWaveSpawnTimer();
  if (_currentWaveText) {
    _currentWaveText->SetText(
        fmt::format("Wave {0}/{1}", waveManager->WaveNumber, waveManager->totalWavesNumber));
  }
}

void WaveProgressUI::Update() {
  // A spawn time of 0 returns here, before the division below.
  if (_timeToFinishSpawning <= 0) return;
  _timeToFinishSpawning -= Time::Delta();
  if (_currentWaveProgressBar) {
    // The divisor must stay the wave's full spawn time: with 5 of 20 seconds left the bar stands
    // at 0.75.
    _currentWaveProgressBar->SetFillAmount(1 - _timeToFinishSpawning /
                                                   waveManager->GetWaveSpawnTimer());
  }
}

}  // namespace keepward
