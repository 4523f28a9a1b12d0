/*
 * Registers the saving, loading and scene setup classes, then the main menu controller with its
 * named actions.
 */
#include "app/ContentTypes.h"
#include "core/saving/AutoSave.h"
#include "core/saving/SaveManager.h"
#include "core/scenes/LevelInitializer.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "core/scenes/MainMenuController.h"
#include "core/scenes/Singleton.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace keepward {

void RegisterSceneFlowTypes(TypeRegistry& types) {
  types.Add<SaveManager, AutoSave, DontDestroyOnLoadManager, BaseSingleton>();
  types.Add<LoaderCallback, LoadingProgressBar, LoadingScreenRandomTips, SceneInitializationManager,
            LevelInitializer>();

  // Added by itself, directly before the actions that point into it.
  types.Add<MainMenuController>();
  // Selecting and loading are separate actions: "SelectCampaignMode" and "LoadSelectedMode" lead
  // to different methods, and "LoadCampaign" to a third, so the names are not interchangeable.
  types.AddAction("SelectEndlessMode", &MainMenuController::SelectEndlessMode);
  types.AddAction("SelectCampaignMode", &MainMenuController::SelectCampaignMode);
  types.AddAction("LoadSelectedMode", &MainMenuController::LoadSelectedMode);
  types.AddAction("LoadTutorial", &MainMenuController::LoadTutorial);
  types.AddAction("LoadPracticeMode", &MainMenuController::LoadPracticeMode);
  types.AddAction("LoadCampaign", &MainMenuController::LoadCampaign);
  types.AddAction("ExitGame", &MainMenuController::ExitGame);
}

}  // namespace keepward
