#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Slider;

/// A slider of its own for the loudness of the sounds and of the interface's feedbacks, away from
/// the settings panel: it sets both straight away, stores them, and keeps up when the volume
/// changes elsewhere.
class UISoundVolumeSlider final : public Component {
 private:
  void Awake() override;
  void Start() override;
  void CheckContent() const override;
  void Show();

  /// The first slider among its children.
  Ref<Slider> slider;
  bool showing = false;
};

}  // namespace keepward
