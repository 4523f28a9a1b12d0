#pragma once

#include <array>

namespace keepward {

/// A direction of layout, and an index into a `Vec2`. Widths are settled before heights.
enum LayoutAxis { kHorizontal, kVertical };
inline constexpr std::array kLayoutAxes{kHorizontal, kVertical};

/// The room that something asks for along one axis.
struct SizeRequest {
  float min = 0;
  float preferred = 0;
  /// Its weight when room is left over after everyone has had their preferred size.
  float flexible = 0;
};

}  // namespace keepward
