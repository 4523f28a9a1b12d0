#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace keepward {

class GameOptions;
class Slider;

/// A slider of its own for one loudness, away from the settings panel: it shows and sets the
/// volume straight away, stores it, and keeps up when the volume changes elsewhere. The slider
/// carries the volume as it is, from 0 to 1, as the settings row's slider does.
class VolumeSlider : public Component {
 protected:
  /// Where the volume is kept among the options.
  virtual float& Volume(GameOptions& options) const = 0;
  /// Lets what plays at the volume hear of it, beyond what the options tell.
  virtual void Apply(float /*volume*/) const {}
  /// The component's own name, for the content check.
  virtual std::string_view Name() const = 0;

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
