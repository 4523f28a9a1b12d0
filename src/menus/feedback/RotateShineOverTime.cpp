/*
 * Advances an angle by the frame's time and writes it into the image's own properties.
 */
#include "menus/feedback/RotateShineOverTime.h"

#include <cmath>

#include "engine/platform/Failure.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace keepward {

void RotateShineOverTime::Update() {
  // Wrapping keeps the angle small: 6.2 + 0.1 becomes 0.02, not 6.3.
  _currentRotation = std::fmod(_currentRotation + rotationSpeed * Time::Delta(), 6.28f);
  if (image) image->properties.Set(MaterialFloat::ShineRotate, _currentRotation);
}

void RotateShineOverTime::CheckContent() const {
  if (!image) throw Failure("RotateShineOverTime needs an image");
}

}  // namespace keepward
