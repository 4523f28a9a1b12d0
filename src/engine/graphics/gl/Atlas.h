#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/gl/GpuTexture.h"
#include "engine/graphics/gl/ShelfPacker.h"

namespace keepward {

/// The pages that sprites and glyphs share, so that one draw call can show any mix of them. The
/// pages stand one above the other in a texture as tall as the graphics card allows, and only
/// more pages than that take a second texture.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;

  /// Where a picture's pixels lie, not counting its gutter.
  struct Slot {
    int page = 0;
    PixelRect block;
    bool hasGutter = false;
  };

  explicit Atlas(int pageCount);

  int PageCount() const { return pageCount; }
  /// The texture that holds the page.
  const GpuTexture& TextureOf(int page) const;
  /// The page's first row in its texture.
  int RowOf(int page) const { return page % pagesPerTexture * kPageSize; }

  /// Nothing when the atlas is full.
  std::optional<Slot> Reserve(int width, int height);
  /// Sends a band of whole rows of `pixels` to their slot.
  void Upload(const Slot& slot, const Bitmap& pixels, int firstRow, int rowCount) const;

 private:
  int pageCount;
  int pagesPerTexture;
  std::vector<std::unique_ptr<GpuTexture>> textures;
  ShelfPacker packer;
};

}  // namespace keepward
