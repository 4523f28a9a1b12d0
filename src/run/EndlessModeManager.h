#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Endless play on the map of a won run, until the castle falls.
/// TODO: the offer, the ceaseless spawning and the enemies' buff.
class EndlessModeManager final : public Component {
 public:
  static inline Ref<EndlessModeManager> Instance;

  bool IsEndlessModeActive() const { return isEndlessModeActive; }

  bool isEndlessModeActive = false;

 private:
  void Awake() override {
    Instance = this;
    isEndlessModeActive = false;
  }
};

}  // namespace keepward
