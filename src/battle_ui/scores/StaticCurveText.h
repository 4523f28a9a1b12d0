#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace keepward {

class Text;

/// Bends a line of text along a curve, letter by letter. The curve is a list of (place, height)
/// points, from 0 at the first letter to 1 at the last, joined by straight lines.
class StaticCurveText final : public Component {
 public:
  /// Where the curve stands at that place along the line.
  float Sample(float place) const;

  std::vector<Vec2> curve{{0, 0}, {1, 0}};
  float curveScale = 10;

 private:
  void Awake() override;
  void LateUpdate() override;

  Ref<Text> text;

  DESIGNER_FIELDS(StaticCurveText, curve, curveScale)
};

}  // namespace keepward
