#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Image;

/// Sweeps the band of light across a picture round and round, on game time, so that it stands
/// still while the game is paused. The picture needs a material with some "_ShineGlow".
class RotateShineOverTime final : public Component {
 public:
  float CurrentRotation() const { return _currentRotation; }

 private:
  void Update() override;
  void CheckContent() const override;

  /// Radians a second.
  float rotationSpeed = 1;
  /// The angle is the picture's own, so that other pictures of the same material keep theirs.
  Ref<Image> image;
  float _currentRotation = 0;

  DESIGNER_FIELDS(RotateShineOverTime, rotationSpeed, image)
};

}  // namespace keepward
