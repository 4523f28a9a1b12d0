/*
 * Bends a line of text by raising each glyph, every late update, to the height of a piecewise
 * linear curve.
 */
#include "battle_ui/scores/StaticCurveText.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace keepward {

void StaticCurveText::Awake() { text = GetComponent<Text>(); }

float StaticCurveText::Sample(float place) const {
  if (curve.empty()) return 0;
  if (place <= curve.front().x) return curve.front().y;
  for (size_t i = 1; i < curve.size(); ++i) {
    const Vec2 from = curve[i - 1];
    const Vec2 to = curve[i];
    // The first point at or past the place ends the segment, so points must ascend in x. Between
    // (0, 0) and (1, 8), place 0.25 gives 2.
    if (place > to.x) continue;
    const float span = to.x - from.x;
    return span > 0 ? from.y + (to.y - from.y) * (place - from.x) / span : to.y;
  }
  return curve.back().y;
}

void StaticCurveText::LateUpdate() {
  if (!text) return;
  const int count = text->CharacterCount();
  // A lone letter has no place along a line; it takes the curve's start.
  const float last = static_cast<float>(std::max(1, count - 1));
  for (TextBlock::Glyph& glyph : text->RebuildGlyphs()) {
    // With five characters, index 2 sits at 2 / 4 = 0.5.
    const float lift = Sample(static_cast<float>(glyph.character) / last) * curveScale;
    for (Vec2& corner : glyph.corners) corner.y += lift;
  }
}

}  // namespace keepward
