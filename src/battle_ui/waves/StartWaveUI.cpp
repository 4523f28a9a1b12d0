/*
 * Shows the button when a level phase starts and after a cleared wave unless it was the last, and
 * hides it when a wave or a transition phase starts. Button and key both end in `StartWave`, which
 * only asks the wave manager; the hiding follows from `OnWaveStarted`. If there is a hero, each
 * showing also starts a reminder routine on it that watches `_isPendingStartWave`.
 */
#include "battle_ui/waves/StartWaveUI.h"

#include "defenders/hero/PlayerController.h"
#include "enemies/WaveManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "run/LevelManager.h"
#include "run/RunManager.h"

namespace keepward {

void StartWaveUI::Awake() {
  if (startWaveButton) startWaveButton->OnClick.Subscribe(this, &StartWaveUI::StartWave);
  if (const auto hero = FindWithTag("Player")) _hero = hero->GetComponent<PlayerController>();
  runManager = FindOfType<RunManager>();
  waveManager = FindOfType<WaveManager>();
  levelManager = FindOfType<LevelManager>();
  if (runManager) {
    runManager->OnStartLevelPhase.Subscribe(this, &StartWaveUI::ShowAndRemind);
    // A run restored between two maps starts with the button shown, and there is no wave to start.
    runManager->OnStartTransitionPhase.Subscribe(this, &StartWaveUI::Hide);
  }
  if (waveManager) waveManager->OnWaveStarted.Subscribe(this, &StartWaveUI::HandleWaveStarted);
  if (levelManager) levelManager->OnWaveCleared.Subscribe(this, &StartWaveUI::HandleWaveCleared);
}

void StartWaveUI::Start() {
  if (const auto input = GameInput::Instance) {
    input->OnStartWaveAction.Subscribe(this, &StartWaveUI::StartWave);
  }
}

void StartWaveUI::StartWave() {
  if (onClickFeedback) onClickFeedback->Play();
  if (waveManager) waveManager->ForceStartWave();
}

void StartWaveUI::ShowAndRemind() {
  GetObject()->SetActive(true);
  if (_hero) _hero->StartRoutine(NotifyStartBattle(this));
}

void StartWaveUI::HandleWaveCleared() {
  // Without a wave manager the last wave can't be told, and the button is shown.
  if (waveManager && waveManager->IsLastWave()) return;
  ShowAndRemind();
}

void StartWaveUI::HandleWaveStarted() { Hide(); }

void StartWaveUI::Hide() {
  GetObject()->SetActive(false);
  _isPendingStartWave = false;
}

Routine StartWaveUI::NotifyStartBattle(Ref<StartWaveUI> self) {
  self->_isPendingStartWave = true;
  co_await Seconds(self->_timeToNotifyStartBattle);
  // The flag is read only as a wait ends: with 10 seconds the first reminder plays at 10, the next
  // at 20, and a `Hide` at 14 is noticed at 20. `self` is tested first, since the button may be
  // gone after a wait.
  while (self && self->_isPendingStartWave) {
    if (self->onNoClickFeedback) self->onNoClickFeedback->Play();
    co_await Seconds(self->_timeToNotifyStartBattle);
  }
}

}  // namespace keepward
