#include "engine/ui/tooltips/TipPosition.h"

#include <array>

namespace keepward {
namespace {

/// Which way each of the eight positions around a target lies, in the enumeration's order.
const std::array<Vec2, 8> kSides{
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

Vec2 SideOf(TipPosition tip) { return kSides[static_cast<size_t>(tip) % kSides.size()]; }

}  // namespace

Rect TipRect(TipPosition tip, const Rect& target, Vec2 size, float gap) {
  if (IsOnCanvas(tip)) {
    const Vec2 side(0, tip == TipPosition::CanvasTop ? 1 : -1);
    return Rect::FromCenter(target.Center() + side * ((target.Size() - size) / 2.0f - gap), size);
  }
  const Vec2 reach = (target.Size() + size) / 2.0f + gap;
  return Rect::FromCenter(target.Center() + SideOf(tip) * reach, size);
}

TipPosition SuggestAfterOverflow(TipPosition tip, const Rect& window, const Rect& screen) {
  if (IsOnCanvas(tip)) return tip;
  Vec2 side = SideOf(tip);
  for (const int axis : {0, 1}) {
    if (window.min[axis] < screen.min[axis]) side[axis] = 1;
    if (window.max[axis] >= screen.max[axis]) side[axis] = -1;
  }
  const auto index = std::ranges::find(kSides, side) - kSides.begin();
  return static_cast<TipPosition>(index + (IsAtPointer(tip) ? std::ssize(kSides) : 0));
}

}  // namespace keepward
