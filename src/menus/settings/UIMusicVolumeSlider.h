#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Slider;

/// A slider of its own for the music's loudness, away from the settings panel: it shows and sets
/// the music volume straight away, stores it, and keeps up when the volume changes elsewhere.
class UIMusicVolumeSlider final : public Component {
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
