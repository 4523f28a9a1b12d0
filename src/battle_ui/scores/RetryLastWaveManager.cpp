/*
 * Pauses the game behind a panel with two ways out: one button restarts the level, the other runs
 * the action the caller passed in. The isShown flag pairs the open and close events, however often
 * the panel is shown or hidden.
 */
#include "battle_ui/scores/RetryLastWaveManager.h"

#include "core/util/CustomDebug.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/widgets/Button.h"
#include "menus/pause/ButtonsFunctions.h"

namespace keepward {

void RetryLastWaveManager::Start() {
  // A panel shown before Start has run stays open.
  if (panel && !isShown) panel->SetActive(false);
}

void RetryLastWaveManager::ShowRetryLastWaveUI(std::function<void()> onSurrenderAction) {
  CustomDebug::Log("The castle has fallen: retry or surrender");
  // A second showing replaces what the first one bound.
  if (retryButton) {
    retryButton->OnClick.Clear();
    retryButton->OnClick.Subscribe(this, &RetryLastWaveManager::Retry);
  }
  surrenderAction = std::move(onSurrenderAction);
  if (surrenderButton) {
    surrenderButton->OnClick.Clear();
    surrenderButton->OnClick.Subscribe(this, &RetryLastWaveManager::Surrender);
  }
  Time::SetScale(0);
  ShowUI();
}

void RetryLastWaveManager::ShowUI() {
  if (panel) panel->SetActive(true);
  // One panel, however often it is shown, closes once.
  if (std::exchange(isShown, true)) return;
  if (onShowFeedback) onShowFeedback->Play();
  OnOpenUI.Raise();
}

void RetryLastWaveManager::HideUI() {
  if (panel) panel->SetActive(false);
  // Hiding a panel that is not shown raises no close event.
  if (!std::exchange(isShown, false)) return;
  OnCloseUI.Raise();
}

void RetryLastWaveManager::ReloadLastWave() { ButtonsFunctions::RestartLevel(); }

void RetryLastWaveManager::Retry() {
  ReloadLastWave();
  HideUI();
}

void RetryLastWaveManager::Surrender() {
  // Emptied before it runs, the action happens once per showing; a further surrender only hides
  // the panel.
  if (const auto action = std::exchange(surrenderAction, {})) action();
  HideUI();
}

}  // namespace keepward
