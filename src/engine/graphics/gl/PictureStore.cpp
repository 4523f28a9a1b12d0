#include "engine/graphics/gl/PictureStore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/RenderTexture.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace keepward {
namespace {

constexpr int kFirstPageCount = 2;
/// Up to here the atlas grows whenever it is full: 16 MB a page.
constexpr int kComfortablePageCount = 4;
constexpr int kMostPages = 64;
/// An atlas that fills again within so many frames of the world is too small for what is on
/// screen. They are the world's frames, not the drawn ones: a tool that draws only now and then
/// shows a new screen each time, which says nothing of what one screen needs.
constexpr std::int64_t kQuickRefill = 300;
/// A picture of its own texture is let go once it has not been drawn for so many of the world's
/// frames, counted as the atlas counts its refills.
constexpr std::int64_t kFramesKeptUnused = 300;
constexpr int kLargestSharedSprite = 1280;
/// A level may be stretched this much before the next finer one is loaded.
constexpr float kTolerableStretch = 1.05f;

std::size_t LevelFor(const BakedSprite& sprite, float pixelsPerUnit) {
  const float wanted = (sprite.width + sprite.height) * pixelsPerUnit / kTolerableStretch;
  const auto suffices = [&](const BakedSprite::Level& level) {
    return static_cast<float>(level.width + level.height) >= wanted;
  };
  std::size_t level = 0;
  while (level + 1 < sprite.levels.size() && suffices(sprite.levels[level + 1])) ++level;
  return level;
}

/// A picture that cannot be read is reported once and stays blank.
Bitmap ReadOrBlank(const SpriteSource& sprite, std::size_t level) {
  try {
    return sprite.baked.ReadLevel(sprite.folder, level);
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return {sprite.baked.levels[level].width, sprite.baked.levels[level].height};
  }
}

}  // namespace

PictureStore::PictureStore() : atlas(kFirstPageCount) {}

std::optional<PictureStore::Place> PictureStore::Find(const Picture& picture, float pixelsPerUnit) {
  if (const auto* sprite = std::get_if<const SpriteSource*>(&picture.source)) {
    return FindLevel(**sprite, LevelFor((*sprite)->baked, pixelsPerUnit));
  }
  if (const auto* texture = std::get_if<const Texture*>(&picture.source)) {
    return FindTexture(**texture);
  }
  if (const auto* target = std::get_if<const RenderTexture*>(&picture.source)) {
    return Place{.texture = TargetOf(**target).Id()};
  }
  return FindTexture(white);
}

std::optional<PictureStore::Place> PictureStore::FindLevel(const SpriteSource& sprite,
                                                           std::size_t level) {
  const BakedSprite::Level& size = sprite.baked.levels[level];
  auto found = residents.find(&size);
  // A revision marks the remains of a texture that once had this address.
  if (found == residents.end() || found->second.revision != 0) {
    std::optional<Resident> resident = Reserve(size.width, size.height, kLargestSharedSprite);
    if (!resident) return std::nullopt;
    Upload(*resident, ReadOrBlank(sprite, level), 0, size.height);
    found = residents.insert_or_assign(&size, std::move(*resident)).first;
  }
  return Use(found->second);
}

std::optional<PictureStore::Place> PictureStore::FindTexture(const Texture& texture) {
  auto found = residents.find(&texture);
  if (found == residents.end() || found->second.lifetime.expired()) {
    std::optional<Resident> resident = Reserve(texture.Width(), texture.Height(), Atlas::kPageSize);
    if (!resident) return std::nullopt;
    resident->lifetime = texture.Lifetime();
    found = residents.insert_or_assign(&texture, std::move(*resident)).first;
  }
  Resident& resident = found->second;
  if (resident.revision != texture.Revision()) {
    const PixelRect changed = texture.ChangedSince(resident.revision);
    if (!changed.IsEmpty()) Upload(resident, texture.Pixels(), changed.y, changed.height);
    resident.revision = texture.Revision();
  }
  return Use(resident);
}

std::optional<PictureStore::Resident> PictureStore::Reserve(int width, int height,
                                                            int largestShared) {
  Resident resident;
  if (std::max(width, height) > largestShared) {
    resident.own = std::make_unique<GpuTexture>(width, height);
  } else if (const auto slot = atlas->Reserve(width, height)) {
    resident.slot = *slot;
  } else {
    return std::nullopt;
  }
  return resident;
}

void PictureStore::Upload(const Resident& resident, const Bitmap& pixels, int firstRow,
                          int rowCount) const {
  if (resident.own) {
    resident.own->Upload(pixels, 0, 0);
  } else {
    atlas->Upload(resident.slot, pixels, firstRow, rowCount);
  }
}

PictureStore::Place PictureStore::Use(Resident& resident) const {
  resident.lastFrame = Time::Frame();
  // Bitmaps start with their top row, and texture coordinates at the bottom.
  if (resident.own) return {resident.own->Id(), {0, 1}, {1, -1}};
  const PixelRect& block = resident.slot.block;
  const GpuTexture& texture = atlas->TextureOf(resident.slot.page);
  const Vec2 texel = 1.0f / Vec2(texture.Width(), texture.Height());
  const int top = atlas->RowOf(resident.slot.page) + block.y;
  return {texture.Id(), Vec2(block.x, top + block.height) * texel,
          Vec2(block.width, -block.height) * texel};
}

void PictureStore::MakeRoom() {
  int pageCount = atlas->PageCount();
  const std::int64_t now = Time::Frame();
  if (pageCount < kComfortablePageCount || now - worldFrameEmptied < kQuickRefill) pageCount += 2;
  if (pageCount > kMostPages) throw std::runtime_error("Too many pictures are on screen at once");
  std::erase_if(residents, [](const auto& entry) { return !entry.second.own; });
  atlas.emplace(pageCount);
  worldFrameEmptied = now;
}

GpuTexture& PictureStore::TargetOf(const RenderTexture& texture) {
  const auto found = targets.find(&texture);
  if (found != targets.end()) {
    GpuTexture& target = found->second;
    if (target.Width() == texture.Width() && target.Height() == texture.Height()) return target;
    targets.erase(found);
  }
  GpuTexture& target =
      targets.try_emplace(&texture, texture.Width(), texture.Height()).first->second;
  target.Framebuffer();  // Clears it, in case it is shown before a camera has drawn.
  return target;
}

void PictureStore::EndFrame() {
  const std::int64_t now = Time::Frame();
  if (now - lastSweep < kFramesKeptUnused) return;
  lastSweep = now;
  std::erase_if(residents, [&](const auto& entry) {
    return entry.second.own && now - entry.second.lastFrame > kFramesKeptUnused;
  });
}

int PictureStore::LargePictureCount() const {
  int count = 0;
  for (const auto& [key, resident] : residents) count += resident.own ? 1 : 0;
  return count;
}

}  // namespace keepward
