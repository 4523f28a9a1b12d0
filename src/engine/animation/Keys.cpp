/*
 * Reads values off curves that are given as keys in time order. Numbers run straight or along a
 * cubic whose tangents come from the neighbouring slopes, while colours are always blended
 * straight. The key search relies on the order of the keys.
 */
#include "engine/animation/Keys.h"

#include <span>

#include "engine/math/Math.h"

namespace keepward {
namespace {

using Curve = std::span<const std::pair<float, float>>;

float Slope(Curve curve, size_t from) {
  return (curve[from + 1].second - curve[from].second) /
         (curve[from + 1].first - curve[from].first);
}

/// The harmonic mean of the slopes on both sides, which keeps the curve between its keys.
float Tangent(Curve curve, size_t key, bool cyclic) {
  const size_t last = curve.size() - 1;
  if (!cyclic && (key == 0 || key == last)) return 0;
  // In a cycle the first key is preceded by the last segment, and the last key is followed by the
  // first segment.
  const float before = Slope(curve, key == 0 ? last - 1 : key - 1);
  const float after = Slope(curve, key == last ? 0 : key);
  // Slopes of 1 and 3 give 1.5. At a peak, a dip or a flat stretch the tangent is 0, so the curve
  // turns there.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Sample(const Keys<float>& keys, float time, Interpolation interpolation, float fallback) {
  if (keys.empty()) return fallback;
  const Curve curve(keys.begin(), keys.end());
  if (time <= curve.front().first) return curve.front().second;
  if (time >= curve.back().first) return curve.back().second;

  // The time is now strictly before the last key, so the search cannot run past the end. It also
  // steps over keys that share a time, so `end` is later than `start`.
  size_t key = 0;
  while (curve[key + 1].first <= time) ++key;
  const auto [start, from] = curve[key];
  const auto [end, to] = curve[key + 1];
  const float t = (time - start) / (end - start);
  if (interpolation == Interpolation::Linear) return Lerp(from, to, t);

  const bool cyclic = interpolation == Interpolation::Cyclic;
  const float leaving = Tangent(curve, key, cyclic) * (end - start);
  const float arriving = Tangent(curve, key + 1, cyclic) * (end - start);
  // The first part eases from rest to rest, and the second bends it to the tangents without moving
  // the ends. From 0 to 10 with a `leaving` of 4 and an `arriving` of 0, the middle is 5 + 0.5.
  return from + (to - from) * t * t * (3 - 2 * t) +
         t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

Color Sample(const Keys<Color>& keys, float time) {
  if (keys.empty()) return Color::White();
  auto before = *keys.begin();
  for (const auto& key : keys) {
    if (key.first > time) {
      return Lerp(before.second, key.second, InverseLerp(before.first, key.first, time));
    }
    before = key;
  }
  return before.second;
}

}  // namespace keepward
