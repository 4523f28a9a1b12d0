#include "run/maps/PathVisibilityController.h"

namespace keepward {

void PathVisibilityController::UpdatePathVisibility() {
  if (!boardTexture || !boardTransform) return;
  const Vec2 size = boardTexture.Size();
  const Bitmap pixels = boardTexture.Pixels(static_cast<int>(size.x), static_cast<int>(size.y));
  const Vec2 pivot = boardTexture.Pivot();
  for (const Ref<SceneObject>& section : pathSections) {
    if (!section) continue;
    // In the board's own space, then in SVG units from the picture's lower left.
    const Vec2 local = boardTransform->WorldTransform().Inverse().Point(section->Position());
    const int x = static_cast<int>(local.x * kSvgUnitsPerWorldUnit + pivot.x);
    const int y = static_cast<int>(local.y * kSvgUnitsPerWorldUnit + pivot.y);
    const bool onBoard = x >= 0 && y >= 0 && x < pixels.Width() && y < pixels.Height();
    // The bitmap's rows run from the top.
    const int alpha = onBoard ? pixels.At(x, pixels.Height() - 1 - y).a : 0;
    section->SetActive(alpha < 128);
  }
}

}  // namespace keepward
