#pragma once

#include "engine/content/Fields.h"
#include "engine/math/Rect.h"

namespace keepward {

/// Where a tooltip goes: outside a corner or an edge of its element, the same around the pointer,
/// or just inside the canvas.
enum class TipPosition {
  // clang-format off
  TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight,
  PointerTopLeft, PointerTop, PointerTopRight, PointerLeft, PointerRight,
  PointerBottomLeft, PointerBottom, PointerBottomRight,
  CanvasTop, CanvasBottom,
  // clang-format on
};
BOOST_DESCRIBE_ENUM(TipPosition, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom,
                    BottomRight, PointerTopLeft, PointerTop, PointerTopRight, PointerLeft,
                    PointerRight, PointerBottomLeft, PointerBottom, PointerBottomRight, CanvasTop,
                    CanvasBottom)

constexpr bool IsOnCanvas(TipPosition tip) { return tip >= TipPosition::CanvasTop; }
constexpr bool IsAtPointer(TipPosition tip) {
  return tip >= TipPosition::PointerTopLeft && !IsOnCanvas(tip);
}

/// Where a window of that size lies against the target: the element, the pointer or the canvas.
Rect TipRect(TipPosition tip, const Rect& target, Vec2 size, float gap);

/// The position to try after `tip` put the window partly off the screen: away from each edge that
/// it crossed. Both rectangles are in the same units.
TipPosition SuggestAfterOverflow(TipPosition tip, const Rect& window, const Rect& screen);

}  // namespace keepward
