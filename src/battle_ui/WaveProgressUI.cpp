/*
 * Shows the wave number and a bar that fills while a wave spawns. A wave start shows the object
 * and sets the time left, which Update counts down; the next wave being set or a transition phase
 * calls Hide.
 */
#include "battle_ui/WaveProgressUI.h"

#include "enemies/WaveManager.h"
#include "engine/content/LocalizedString.h"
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
  LocalizedString{"KeyWords", "Wave"}.Follow(this, [this](const std::string& text) {
    waveWord = text;
    // The word and the wave number arrive separately, so each one's arrival rewrites the whole
    // text.
    ShowWaveNumber();
  });
  Hide();
}

void WaveProgressUI::ShowWaveNumber() {
  // Gives for example "Wave 3/10".
  if (!_currentWaveText || !waveManager) return;
  _currentWaveText->SetText(
      fmt::format("{0} {1}/{2}", waveWord, waveManager->WaveNumber, waveManager->totalWavesNumber));
}

void WaveProgressUI::HandleWaveStarted() {
  GetObject()->SetActive(true);
  _timeToFinishSpawning = waveManager->GetWaveSpawnTimer();
  ShowWaveNumber();
}

void WaveProgressUI::Update() {
  if (_timeToFinishSpawning <= 0) return;
  _timeToFinishSpawning -= Time::Delta();
  if (_currentWaveProgressBar) {
    // With a spawn time of 20 s and 5 s left, the fill is 1 - 5/20 = 0.75.
    _currentWaveProgressBar->SetFillAmount(1 - _timeToFinishSpawning /
                                                   waveManager->GetWaveSpawnTimer());
  }
}

}  // namespace keepward
