#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

/// Keeps a developer's scene to developers: under `keepward --developer` it switches on the
/// scene's developer objects, which the scene holds switched off; without it the game goes to the
/// main menu instead: those objects never wake, and the rest of the scene is torn down before it
/// starts.
class DeveloperSceneGuard final : public Component {
 public:
  std::vector<Ref<SceneObject>> developerObjects;

 private:
  void Awake() override;

  DESIGNER_FIELDS(DeveloperSceneGuard, developerObjects)
};

}  // namespace keepward
