#include "core/scenes/MainMenuController.h"

#include "core/saving/SaveManager.h"
#include "core/scenes/Loader.h"
#include "engine/scene/Find.h"
#include "run/StartRunDecisions.h"

namespace keepward {

void MainMenuController::LoadSelectedMode() {
  switch (_selectedGameMode) {
    case GameMode::Tutorial:
      return LoadTutorial();
    case GameMode::Endless:
      return LoadPracticeMode();
    case GameMode::Campaign:
      return LoadCampaign();
  }
}

void MainMenuController::LoadTutorial() {
  SaveManager::Instance->UnassignSavePath();
  if (const auto decisions = FindOfType<StartRunDecisions>()) decisions->ResetDecisions();
  Loader::Load("Tutorial");
}

void MainMenuController::LoadPracticeMode() {
  SaveManager::Instance->UnassignSavePath();
  Loader::Load("1Map");
}

void MainMenuController::LoadCampaign() { Loader::Load("Run"); }

void MainMenuController::ExitGame() { World::Current().RequestQuit(); }

}  // namespace keepward
