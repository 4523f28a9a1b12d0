/*
 * Moves a bar's fill towards an optional target, a step each update, and clears the target on
 * arrival.
 */
#include "engine/ui/widgets/AnimatedProgressBar.h"

#include "engine/platform/Failure.h"

namespace keepward {
namespace {

/// Also turns the result of 0 / 0 into an empty bar.
float Fraction(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

}  // namespace

void AnimatedProgressBar::SetFill(float value) {
  fill = Fraction(value);
  target.reset();
  Show();
}

void AnimatedProgressBar::MoveTo(float value) { target = Fraction(value); }

void AnimatedProgressBar::CheckContent() const {
  if (!image) throw Failure("an AnimatedProgressBar needs an image");
  if (speed <= 0) throw Failure("an AnimatedProgressBar's speed must be above 0");
}

void AnimatedProgressBar::Update() {
  if (!target) return;
  // Noted before the step, since on arrival the two are equal. A fall, or a target already
  // reached, ends without a notice.
  const bool rising = *target > fill;
  fill = MoveTowards(fill, *target, speed * (realTime ? Time::RealDelta() : Time::Delta()));
  Show();
  if (fill != *target) return;
  // Cleared before the notice, so a listener's own MoveTo is kept.
  target.reset();
  if (rising) OnIncreaseStopped.Raise();
}

}  // namespace keepward
