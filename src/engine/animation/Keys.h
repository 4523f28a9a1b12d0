#pragma once

#include "engine/math/Color.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// Values by time in seconds, earliest first: `{0: 0, 0.3: 12, 1: 0}`.
template <class Value>
using Keys = OrderedMap<float, Value>;

/// How a curve runs between its keys.
enum class Interpolation {
  Linear,
  Smooth,  ///< Flows through the keys without overshooting any, from rest to rest.
  Cyclic,  ///< The same, but flows on from the last key into the first.
};

/// The curve's value, or `fallback` if it has no keys. The outer keys hold beyond their times.
float Sample(const Keys<float>& keys, float time, Interpolation interpolation, float fallback);
Color Sample(const Keys<Color>& keys, float time);

/// The value of the last key at or before `time`; null before the first.
template <class Value>
const Value* HeldAt(const Keys<Value>& keys, float time) {
  const Value* held = nullptr;
  for (const auto& [keyTime, value] : keys) {
    if (keyTime > time) break;
    held = &value;
  }
  return held;
}

template <class... Values>
void SortByTime(Keys<Values>&... keys) {
  (std::ranges::sort(keys, {}, &Keys<Values>::value_type::first), ...);
}

}  // namespace keepward
