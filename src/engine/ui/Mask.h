#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace keepward {

/// Hides whatever its descendants draw outside its rectangle, and keeps the pointer from it too.
/// The graphic of its own object is not cut.
class Mask final : public UiComponent {
 public:
  /// The corners of the area left visible, anticlockwise, in the object's own units.
  std::vector<Vec2> Outline() const;
  bool Contains(Vec2 localPoint) const;

 private:
  Rect Area() const { return padding.Shrink(GetRect()->LocalRect()); }
  float RadiusIn(const Rect& area) const;

  Insets padding;
  /// Half the side of a square, or more, makes it a disc.
  float cornerRadius = 0;

  DESIGNER_FIELDS(Mask, padding, cornerRadius)
};

}  // namespace keepward
