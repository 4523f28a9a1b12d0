#include "battle_ui/GameOverScoreUI.h"

#include "core/util/CustomDebug.h"

namespace keepward {

void GameOverScoreUI::ShowGameOverUI(bool win, bool endless) {
  CustomDebug::Log("The run is over: {}", endless ? "endless play ended" : win ? "won" : "lost");
  OnOpenUI.Raise();
}

}  // namespace keepward
