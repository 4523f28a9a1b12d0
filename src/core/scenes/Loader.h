#pragma once

#include <string>

#include "core/scenes/SceneInitializationManager.h"

namespace keepward {

/// Enters a playable scene by way of the loading screen, which stays on top of it until its
/// objects are initialised and its level is started or restored.
class Loader {
 public:
  static void Load(std::string sceneName);
  /// Goes on with the pending change of scene, if there is one.
  static void LoaderCallback();

  /// From `Load` until the new scene is initialised.
  static bool IsLoading();
  static float GetLoadingProgress();
  static void UpdateProgressBar(SceneInitializationManager::OnProgressUpdateArgs args);
};

/// Tells the loader that the loading screen is up.
class LoaderCallback final : public Component {
 protected:
  void Update() override;

 private:
  bool isFirstUpdate = true;
};

}  // namespace keepward
