/*
 * Hands out room on a fixed number of square pages and copies pictures into it. The pages are
 * spread over as few textures as the card's limit allows, and TextureOf and RowOf lead from a page
 * to its place in them. Upload needs the slot that Reserve gave, as it tells whether there is a
 * gutter to fill.
 */
#include "engine/graphics/gl/Atlas.h"

#include <algorithm>

namespace keepward {

Atlas::Atlas(int pageCount)
    : pageCount(pageCount),
      pagesPerTexture(std::max(GpuTexture::MaximumSize() / kPageSize, 1)),
      packer(kPageSize, pageCount) {
  for (int first = 0; first < pageCount; first += pagesPerTexture) {
    // With a limit of 8192, four pages fit in a texture: six pages make one of four and one of
    // two, and page 5 starts at row 2048 of the second.
    const int pages = std::min(pagesPerTexture, pageCount - first);
    textures.push_back(std::make_unique<GpuTexture>(kPageSize, kPageSize * pages));
  }
}

const GpuTexture& Atlas::TextureOf(int page) const {
  return *textures[static_cast<std::size_t>(page / pagesPerTexture)];
}

std::optional<Atlas::Slot> Atlas::Reserve(int width, int height) {
  // Sides of up to 2046 pixels leave room for the gutter; a picture of 2047 or 2048 goes without
  // and can still have a page.
  const int gutter = std::max(width, height) + 2 <= kPageSize ? 1 : 0;
  const auto spot = packer.Take(width + 2 * gutter, height + 2 * gutter);
  if (!spot) return std::nullopt;
  return Slot{spot->page, {spot->x + gutter, spot->y + gutter, width, height}, gutter > 0};
}

void Atlas::Upload(const Slot& slot, const Bitmap& pixels, int firstRow, int rowCount) const {
  // The gutter repeats the picture's edge, so that filtering neither picks up a neighbour nor
  // opens a seam between two tiles.
  const int gutter = slot.hasGutter ? 1 : 0;
  const int width = pixels.Width();
  Bitmap band(width + 2 * gutter, rowCount + 2 * gutter);
  for (int y = 0; y < band.Height(); ++y) {
    // At the picture's edge the clamp repeats the first or last row. Elsewhere the extra rows are
    // the band's true neighbours, so sending a part does not spoil the rows around it.
    const int source = std::clamp(firstRow - gutter + y, 0, pixels.Height() - 1);
    band.At(0, y) = pixels.At(0, source);
    band.At(band.Width() - 1, y) = pixels.At(width - 1, source);
    std::copy_n(&pixels.At(0, source), width, &band.At(gutter, y));
  }
  TextureOf(slot.page).Upload(band, slot.block.x - gutter,
                              RowOf(slot.page) + slot.block.y + firstRow - gutter);
}

}  // namespace keepward
