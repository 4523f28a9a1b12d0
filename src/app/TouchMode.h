#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace keepward {

class Scene;

/// Plays the game as on a phone, as `keepward --touch` asks: as each scene is put in place,
/// before its objects wake, the touch layers of the battle and of the main menu are switched on,
/// and tooltips open on a held finger rather than on a hover. The switches stay the scene's own
/// data; this only sets them the way a phone's scenes have them.
class TouchMode final : public System {
 public:
  TouchMode();

  /// From the next scene on.
  static void Enable();

 private:
  void HandleScenePlaced(const Ref<Scene>& scene);
};

}  // namespace keepward
