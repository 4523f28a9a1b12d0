#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The one reader of the input actions.
/// TODO: read the actions, and route them by the state of the interface.
class GameInput final : public Component {
 public:
  static inline Ref<GameInput> Instance;

  /// The accept action fired in this frame, or a tap ended.
  bool IsPressingInteract() const { return isPressingInteract; }

  bool isPressingInteract = false;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
