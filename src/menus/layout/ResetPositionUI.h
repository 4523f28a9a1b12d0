#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Snaps its rectangle onto its anchors when it wakes, whatever position and size the template
/// left it, and then takes itself off the object.
class ResetPositionUI final : public Component {
 private:
  void Awake() override;
};

}  // namespace keepward
