#pragma once

#include "core/feedback/HealthBar.h"

namespace keepward {

class AnimatedProgressBar;

/// A health bar for the interface: the animated progress bar on its object, and the numbers.
class RKHealthBar final : public HealthBar {
 protected:
  void Awake() override;
  void UpdateBar() override;

 private:
  Ref<SceneObject> hpTextTransform;

  Ref<AnimatedProgressBar> progressBar;

  DESIGNER_FIELDS(RKHealthBar, hpTextTransform)
};

}  // namespace keepward
