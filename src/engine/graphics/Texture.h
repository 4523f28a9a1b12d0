#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/math/Rect.h"

namespace keepward {

/// A picture made while the game runs, such as a sheet of glyphs. It needs no window; the rows
/// that changed are sent to the graphics card when it is next drawn. Up to 2048 x 2048 pixels it
/// shares the sprites' atlas, and so their batches.
class Texture {
 public:
  explicit Texture(Bitmap pixels);
  Texture(int width, int height) : Texture(Bitmap(width, height)) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return pixels.Width(); }
  int Height() const { return pixels.Height(); }
  const Bitmap& Pixels() const { return pixels; }

  /// Copies `patch` in with its top left corner at (x, y).
  void Write(const Bitmap& patch, int x, int y);
  /// Makes every pixel transparent.
  void Clear();
  /// The texture coordinates (y up) of a block of pixels (y down).
  Rect UvOf(PixelRect block) const;

  /// Grows with every change; never 0, and never the same for two textures, so that it also tells
  /// a new texture from an old one that had its address.
  std::uint64_t Revision() const { return revision; }
  /// The band of whole rows that changed after `earlierRevision`.
  PixelRect ChangedSince(std::uint64_t earlierRevision) const;
  /// Expires with the texture, so that a cache can tell it from a later one at the same address.
  std::weak_ptr<const void> Lifetime() const { return lifetime; }

 private:
  Bitmap pixels;
  std::uint64_t revision;
  std::vector<std::uint64_t> rowRevisions;
  std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

}  // namespace keepward
