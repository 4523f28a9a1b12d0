#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/ShelfPacker.h"
#include "engine/text/FontLibrary.h"

namespace keepward {

/// The glyphs painted so far, white on transparent pages. Once it holds too many pages it starts
/// afresh, but only between frames, since a frame's quads point into it until they are painted.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kPagesKept = 4;
  static constexpr int kMostPages = 8;

  /// Where one glyph lies in the atlas.
  struct Entry {
    const Texture* page = nullptr;  ///< Null if there was no room.
    Rect uv;
    Rect pixels;  ///< Around the glyph's origin.
  };

  explicit GlyphAtlas(const FontLibrary& fonts) : fonts(fonts) {}

  /// Paints the glyph if need be. The entry is good until the frame ends.
  const Entry& Find(const GlyphRequest& request);

  int PageCount() const { return static_cast<int>(pages.size()); }

 private:
  /// Hashes a glyph request by all it asks for.
  struct RequestHash {
    std::size_t operator()(const GlyphRequest& request) const;
  };

  Entry Store(const GlyphBitmap& glyph);

  const FontLibrary& fonts;
  std::unordered_map<GlyphRequest, Entry, RequestHash> entries;
  std::deque<Texture> pages;
  ShelfPacker packer{kPageSize, kMostPages};
  std::int64_t lastFrame = 0;
};

}  // namespace keepward
