#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace keepward {

/// The value at `t`, from 0 to 1, on a ramp through evenly spaced stops.
template <class T>
T SampleRamp(const std::vector<T>& stops, float t, const T& withoutStops) {
  if (stops.empty()) return withoutStops;
  const float position = Clamp01(t) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= stops.size()) return stops.back();
  return Lerp(stops[index], stops[index + 1], position - static_cast<float>(index));
}

}  // namespace keepward
