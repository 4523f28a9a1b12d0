#include "core/scenes/MainMenuController.h"

#include "core/saving/SaveManager.h"
#include "core/scenes/Loader.h"
#include "core/scenes/SceneNames.h"
#include "engine/platform/Display.h"
#include "engine/scene/Find.h"
#include "run/StartRunDecisions.h"

namespace keepward {
namespace {

/// The menus move only their figures' idle animations and their buttons, which look as smooth at
/// this rate; drawn in software, every frame more costs the player's processor.
constexpr int kMenuFrameRate = 30;

}  // namespace

void MainMenuController::Start() {
  World::Get<Display>().SetSceneFrameLimit(kMenuFrameRate);
  OnEnteringMainMenu.Raise();
}

void MainMenuController::OnDestroy() { World::Get<Display>().SetSceneFrameLimit(0); }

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
  Loader::Load(std::string(SceneNames::kTutorial));
}

void MainMenuController::LoadPracticeMode() {
  SaveManager::Instance->UnassignSavePath();
  Loader::Load(std::string(SceneNames::kSingleMap));
}

void MainMenuController::LoadCampaign() { Loader::Load(std::string(SceneNames::kRun)); }

void MainMenuController::ExitGame() { World::Current().RequestQuit(); }

}  // namespace keepward
