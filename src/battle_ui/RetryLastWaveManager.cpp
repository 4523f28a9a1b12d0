/*
 * Sets the time scale to 0 and keeps the surrender action until Surrender runs it.
 */
#include "battle_ui/RetryLastWaveManager.h"

#include "core/util/CustomDebug.h"

namespace keepward {

void RetryLastWaveManager::ShowRetryLastWaveUI(std::function<void()> onSurrenderAction) {
  surrenderAction = std::move(onSurrenderAction);
  Time::SetScale(0);
  CustomDebug::Log("The castle has fallen: retry or surrender");
}

void RetryLastWaveManager::Surrender() {
  // Emptied before the call, so a second surrender does nothing.
  if (const auto action = std::exchange(surrenderAction, {})) action();
}

}  // namespace keepward
