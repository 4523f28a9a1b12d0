#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace keepward {

/// Shows what a camera draws into a render texture.
class RenderTextureImage final : public Graphic {
 public:
  void Draw(DrawList& list, const Placement& placement) const override;

  Ref<RenderTexture> texture;
  /// The part that is shown, in fractions of the texture.
  Rect crop{{0, 0}, {1, 1}};

  DESIGNER_FIELDS(RenderTextureImage, texture, crop)
};

}  // namespace keepward
