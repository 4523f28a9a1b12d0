#pragma once

#include <string>

#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "support/WorldTest.h"

namespace keepward {

/// A test of the game's own scenes, entered through the loading screen as the menu enters them.
class GameSceneTest : public WorldTest {
 protected:
  GameSceneTest() { Launch(); }

  /// A new launch that continues slot 1, as its button in the main menu would.
  void Launch() {
    Restart();
    Make("components: {DontDestroyOnLoadManager: , SaveManager: }");
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
  }
  /// Loads the scene and waits until the loading screen has gone.
  void EnterScene(std::string scene = "Run") {
    Loader::Load(std::move(scene));
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30));
  }
};

}  // namespace keepward
