/*
 * Maps progress to the share of a change that is done, one curve for each `Ease`. `Eased` settles
 * both ends itself, so the curves need only be right in between.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Math.h"

namespace keepward {
namespace {

float Square(float value) { return value * value; }

// Negative until about 0.63: at 0.5 it gives 0.25 * (0.5 - 0.85), or about -0.09.
float DrawBack(float t) {
  constexpr float kOvershoot = 1.7f;  // About a tenth of the way.
  return t * t * (t + kOvershoot * (t - 1));
}

float WindUp(float t) {
  constexpr float kPeriod = 0.45f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
  constexpr float kFalls = 1 + 1 + 0.5f + 0.25f;
  float time = t * kFalls;
  if (time < 1) return Square(time);
  time -= 1;
  float half = 0.5f;
  // The hops last 1, 0.5 and 0.25. The limit on `half` keeps a rounding error at the end from
  // starting a fourth.
  while (time > 2 * half && half > 0.125f) {
    time -= 2 * half;
    half /= 2;
  }
  // Dips to 0.75 in the middle of the first hop.
  return 1 - Square(half) + Square(time - half);
}

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  const bool returns = ease == Ease::Pulse || ease == Ease::Flash || ease == Ease::Wobble;
  if (progress >= 1) return returns ? 0 : 1;

  const float t = progress;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Square(t);
    case Ease::OutQuad:
      return 1 - Square(1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
    case Ease::InBack:
      return DrawBack(t);
    case Ease::OutBack:
      return 1 - DrawBack(1 - t);
    case Ease::InOutElastic:
      // Both halves give 0.5 in the middle, so they join without a jump.
      return t < 0.5f ? WindUp(2 * t) / 2 : 1 - WindUp(2 - 2 * t) / 2;
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Pulse:
      return Square(std::sin(t * kPi));
    case Ease::Flash:
      return 1 - Square(t);
    case Ease::Wobble:
      return std::sin(t * 5 * kPi) * (1 - t);
  }
  return t;
}

}  // namespace keepward
