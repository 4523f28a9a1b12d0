#pragma once

#include <boost/describe/enum.hpp>

#include "engine/math/Math.h"

namespace keepward {

/// Where something smaller sits inside something larger.
enum class Alignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                    BottomRight)

/// The share of the spare room that lies to the left of it, and above it.
inline Vec2 SpareRoomBefore(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace keepward
