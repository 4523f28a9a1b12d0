#pragma once

#include "engine/ui/Image.h"

namespace keepward {

/// A bar whose fill, from 0 to 1, is set at once or moves to a target. It rests while inactive.
class AnimatedProgressBar final : public Component {
 public:
  /// What is shown now.
  float Fill() const { return fill; }
  /// Still on its way to a target.
  bool IsMoving() const { return target.has_value(); }
  /// Cuts any movement short, without a notice.
  void SetFill(float value);
  void MoveTo(float value);

  /// A rising fill has reached its target. Never raised from inside `MoveTo`.
  Event<> OnIncreaseStopped;

 protected:
  void Awake() override { Show(); }
  void CheckContent() const override;

 private:
  void Update() override;
  void Show() { image->SetFillAmount(fill); }

  /// An image with a fill method.
  Ref<Image> image;
  float fill = 0;
  /// Whole bars a second.
  float speed = 1.5f;
  /// Whether it moves while the game is paused.
  bool realTime = true;
  std::optional<float> target;

  DESIGNER_FIELDS(AnimatedProgressBar, image, fill, speed, realTime)
};

}  // namespace keepward
