/*
 * Keeps a picture in main memory with a revision for each row, so that whoever holds a copy can
 * ask which rows have changed since. Write stamps the rows it touches, and Clear goes through it
 * to stamp them all.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace keepward {
namespace {

// One counter serves all textures. It is atomic, so that threads never draw the same number, and
// it is raised before use, so that the first is 1.
std::uint64_t NextRevision() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(Bitmap pixels)
    : pixels(std::move(pixels)),
      revision(NextRevision()),
      rowRevisions(static_cast<std::size_t>(Height()), revision) {
  if (this->pixels.IsEmpty()) throw std::invalid_argument("A texture needs at least one pixel");
}

void Texture::Write(const Bitmap& patch, int x, int y) {
  pixels.Paste(patch, x, y);
  revision = NextRevision();
  std::fill_n(rowRevisions.begin() + y, patch.Height(), revision);
}

void Texture::Clear() { Write(Bitmap(Width(), Height()), 0, 0); }

Rect Texture::UvOf(PixelRect block) const {
  const Vec2 size(Width(), Height());
  // Rows count downwards and v upwards: in a texture 100 pixels high, the top 10 rows span v from
  // 0.9 to 1.
  return {Vec2(block.x, Height() - block.y - block.height) / size,
          Vec2(block.x + block.width, Height() - block.y) / size};
}

PixelRect Texture::ChangedSince(std::uint64_t earlierRevision) const {
  const auto changed = [&](std::uint64_t rowRevision) { return rowRevision > earlierRevision; };
  const auto first = std::find_if(rowRevisions.begin(), rowRevisions.end(), changed);
  if (first == rowRevisions.end()) return {};
  // The base of the reverse iterator is one past the last changed row. If rows 3 and 7 changed,
  // the band starts at 3 and is 5 high, with the unchanged rows between them included.
  const auto end = std::find_if(rowRevisions.rbegin(), rowRevisions.rend(), changed).base();
  return {0, static_cast<int>(first - rowRevisions.begin()), Width(),
          static_cast<int>(end - first)};
}

}  // namespace keepward
