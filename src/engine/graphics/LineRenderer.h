#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace keepward {

/// A smooth-edged line through a list of points.
class LineRenderer final : public Renderer {
 public:
  LineRenderer() { highlightable = false; }

  Rect Bounds() const override;
  void Draw(DrawList& list) const override;

  std::vector<Vec2> points;
  /// Otherwise the points are relative to the object.
  bool worldSpace = true;
  /// In world units.
  float width = 0.05f;
  Color color;
  /// Evenly spaced from the first point to the last; they multiply `width` and `color`.
  std::vector<float> widthAlong;
  std::vector<Color> colorAlong;

 private:
  /// In world units, without repeats.
  std::vector<Vec2> Path() const;

  DESIGNER_FIELDS(LineRenderer, points, worldSpace, width, color, widthAlong, colorAlong)
};

}  // namespace keepward
