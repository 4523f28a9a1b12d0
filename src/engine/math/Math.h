#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace keepward {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From `from` at 0 to `to` at 1, and no further.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour.
inline int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

/// Turned anticlockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

/// Degrees anticlockwise from the x axis, from -180 to 180.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

}  // namespace keepward
