#include "battle_ui/GameOverScoreUI.h"

#include "core/util/CustomDebug.h"
#include "engine/scene/Find.h"
#include "menus/dialogues/DialogueMaster.h"
#include "run/RunManager.h"

namespace keepward {

void GameOverScoreUI::ShowGameOverUI(bool win, bool endless) {
  CustomDebug::Log("The run is over: {}", endless ? "endless play ended" : win ? "won" : "lost");
  // A full run won tells the next runs a further story.
  if (win && !endless && RunManager::Instance && RunManager::Instance->MapN > 4) {
    if (const auto story = FindOfType<DialogueMaster>()) story->SaveStoryModeWin();
  }
  OnOpenUI.Raise();
}

}  // namespace keepward
