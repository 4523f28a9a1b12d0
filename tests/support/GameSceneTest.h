#pragma once

#include <string>
#include <string_view>

#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "engine/storage/PreferenceStore.h"
#include "run/PhaseTransitionsManager.h"
#include "support/WorldTest.h"

namespace keepward {

/// Stores that the player has been through the tutorial, cursed runs too, so that a level scene
/// shows none of its pages, which would hold the game up.
inline void PassTutorial() {
  PreferenceStore::Set("TutorialPassed", 1);
  PreferenceStore::Set("TutorialPassedCurses", 1);
}

/// A test of the game's own scenes, entered through the loading screen as the menu enters them.
class GameSceneTest : public WorldTest {
 protected:
  GameSceneTest() { Launch(); }

  /// A new launch that continues slot 1, as its button in the main menu would, by a player who
  /// has been through the tutorial, whose pages would hold the game up. `adjust` changes the
  /// platform of this launch and of every later one.
  void Launch(const std::function<void(Platform&)>& adjust = {}) {
    if (adjust) adjustPlatform = adjust;
    Restart(adjustPlatform);
    PassTutorial();
    Make("components: {DontDestroyOnLoadManager: , SaveManager: }");
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
  }
  /// Loads the scene and waits until the loading screen has gone.
  void EnterScene(std::string scene = "Run") {
    Loader::Load(std::move(scene));
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30));
  }

 private:
  std::function<void(Platform&)> adjustPlatform;
};

/// A run entered from the start, with its hero and his skills at hand.
class HeroSceneTest : public GameSceneTest {
 protected:
  void EnterRun() {
    EnterScene();
    // The hero walks into the first map while the screen fades in, and nobody steers him then.
    ASSERT_TRUE(RunUntil([] { return !PhaseTransitionsManager::Instance->IsFading(); }));
    hero = FindWithTag("Player");
    ASSERT_TRUE(hero);
    store = hero->GetComponent<SkillsStore>();
  }
  static Ref<SkillSO> Skill(std::string_view id) { return Content().Find<SkillSO>(id); }

  Ref<SceneObject> hero;
  Ref<SkillsStore> store;
};

}  // namespace keepward
