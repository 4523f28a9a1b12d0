#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Initialises a playable scene's objects one after another behind the loading screen, and then
/// starts a fresh level or restores the saved run.
class SceneInitializationManager final : public Component {
 public:
  struct OnProgressUpdateArgs {
    float pctCompleted = 0;
  };

  static inline Ref<SceneInitializationManager> Instance;

  int CalculateTotalInitializationSteps() const;
  Routine InitializeScene(int totalSteps);

  Event<OnProgressUpdateArgs> onProgressUpdate;

 protected:
  void Awake() override;
  /// A scene opened without the loading screen, by a developer or the screenshot tool, starts
  /// itself up.
  void Start() override;
  void Update() override;

 private:
  static void StartOrRestoreLevel();

  std::vector<Ref<SceneObject>> initializationOrder;

  DESIGNER_FIELDS(SceneInitializationManager, initializationOrder)
};

}  // namespace keepward
