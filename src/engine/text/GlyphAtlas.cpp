/*
 * Keeps one painted picture per distinct glyph request and hands out where it lies. A request seen
 * before is answered from the map; a new one is painted by the font library, given room by the
 * packer and written into a page. Map, pages and packer describe the same space, so they are
 * emptied together.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/scene/Time.h"

namespace keepward {
namespace {

// Clear pixels on every side of a glyph, so that filtering picks up nothing of its neighbours.
constexpr int kGutter = 1;

}  // namespace

std::size_t GlyphAtlas::RequestHash::operator()(const GlyphRequest& request) const {
  std::size_t hash = request.id.font << 16 ^ request.id.index;
  for (const float value : {request.pixelsPerEm, request.outlinePixels, request.shiftPixels}) {
    hash = hash * 1000003 + std::bit_cast<std::uint32_t>(value);
  }
  return hash;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphRequest& request) {
  // True only on the first call of a frame, so pages can grow past `kPagesKept` during a frame and
  // are dropped at the start of a later one.
  if (std::exchange(lastFrame, Time::Frame()) != Time::Frame() && PageCount() > kPagesKept) {
    entries.clear();
    pages.clear();
    packer = ShelfPacker(kPageSize, kMostPages);
  }
  const auto [entry, isNew] = entries.try_emplace(request);
  if (isNew) entry->second = Store(fonts.Paint(request));
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& glyph) {
  const auto spot = packer.Take(glyph.width + 2 * kGutter, glyph.height + 2 * kGutter);
  // This empty entry is remembered too, so the glyph stays without a page until the atlas starts
  // afresh.
  if (!spot) return {};
  while (PageCount() <= spot->page) pages.emplace_back(kPageSize, kPageSize);
  Texture& page = pages[static_cast<std::size_t>(spot->page)];

  Bitmap patch(glyph.width, glyph.height);
  std::ranges::transform(glyph.coverage, patch.Data(), [](std::uint8_t ink) {
    return Pixel{ink, ink, ink, ink};
  });
  const PixelRect block{spot->x + kGutter, spot->y + kGutter, glyph.width, glyph.height};
  page.Write(patch, block.x, block.y);
  return {&page, page.UvOf(block),
          Rect{{glyph.left, glyph.top - glyph.height}, {glyph.left + glyph.width, glyph.top}}};
}

}  // namespace keepward
