/*
 * Draws the cropped texture over the object's local rectangle, or nothing while no texture is set.
 */
#include "engine/ui/RenderTextureImage.h"

#include "engine/graphics/DrawList.h"

namespace keepward {

void RenderTextureImage::Draw(DrawList& list, const Placement& placement) const {
  if (!texture) return;
  list.AddRect(*texture, GetRect()->LocalRect(), placement.transform, placement.color, crop);
}

}  // namespace keepward
