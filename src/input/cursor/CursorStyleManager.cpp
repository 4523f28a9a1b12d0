/*
 * Turns a cursor type, a metal and a size index into one scaled bitmap for the hardware pointer,
 * and shapes the virtual cursor to match. Changes of type, style and size all end in SetCursor,
 * which picks the mapping, then the metal's list, then the size, and takes the bitmap from a
 * cache. On a touch device or with the cursor hidden, the setters return before they store
 * anything.
 */
#include "input/cursor/CursorStyleManager.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Failure.h"
#include "engine/platform/HardwareCursor.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "input/MobileMaster.h"

namespace keepward {
namespace {

// The screen height at which a picture keeps its own size: 32 stays 32 here and becomes 64 on a
// screen 2160 high.
constexpr float kReferenceHeight = 1080;

/// A phone has no pointer to shape.
bool IsTouchDevice() { return MobileMaster::Instance && MobileMaster::Instance->IsMobile(); }

}  // namespace

void CursorStyleManager::SetCursor(CursorType type, bool force) {
  if ((type == _currentCursor && !force) || IsTouchDevice() || _hideCursor) return;
  // Stored before the pictures are looked up, so GetCurrentCursor tells the type last accepted
  // even if nothing could be drawn for it.
  _currentCursor = type;
  const CursorMapping* mapping = MappingOf(type);
  if (!mapping) return;
  const std::vector<CursorTexture>& textures = TexturesOf(*mapping);
  if (textures.empty()) return;
  // An index outside the list takes the nearest size: with three pictures, 5 gives the last and -1
  // the first.
  const CursorTexture& texture =
      textures[std::clamp(_cursorSizeIdx, 0, static_cast<int>(textures.size()) - 1)];

  const Vec2 picture = texture.sprite.Size();
  const Vec2 source{texture.size * picture.x / picture.y, texture.size};
  const float scale = static_cast<float>(Screen::Height()) / kReferenceHeight;
  const Vec2 size = source * scale;
  const Bitmap& scaled = Scaled(texture, size);
  // Taken from the bitmap's real, rounded size, so the clicking point stays inside the picture:
  // 0.5 of a width of 64 is 32.
  const Vec2 hotspot{mapping->hotspot.x * static_cast<float>(scaled.Width()),
                     mapping->hotspot.y * static_cast<float>(scaled.Height())};
  World::Get<HardwareCursor>().SetPicture(scaled, hotspot);
  if (_virtualCursorRectTransform) ShapeVirtualCursor(texture, size, mapping->hotspot);
}

void CursorStyleManager::SetCursorStyle(CursorStyle style) {
  if (IsTouchDevice() || _hideCursor) return;
  _cursorStyle = style;
  // Forced, because the type is unchanged and SetCursor would otherwise return at once.
  SetCursor(_currentCursor, true);
}

void CursorStyleManager::SetCursorSize(int sizeIndex) {
  if (IsTouchDevice() || _hideCursor) return;
  _cursorSizeIdx = sizeIndex;
  SetCursor(_currentCursor, true);
}

// A type without a mapping gets the first one; null means that there are none. The result points
// into cursorMappings, so it holds only while that list is left alone.
const CursorMapping* CursorStyleManager::MappingOf(CursorType type) const {
  const auto found = std::ranges::find(cursorMappings, type, &CursorMapping::type);
  if (found != cursorMappings.end()) return &*found;
  return cursorMappings.empty() ? nullptr : &cursorMappings.front();
}

const std::vector<CursorTexture>& CursorStyleManager::TexturesOf(
    const CursorMapping& mapping) const {
  if (_cursorStyle == CursorStyle::Silver && !mapping.texturesSilver.empty()) {
    return mapping.texturesSilver;
  }
  if (_cursorStyle == CursorStyle::Gold && !mapping.texturesGold.empty()) {
    return mapping.texturesGold;
  }
  return mapping.texturesBronze;
}

// The key joins sprite name, size and screen height, so a new resolution makes a new bitmap and
// the old one stays for a return to it. The reference stays good as the cache grows, since a
// std::map doesn't move its entries.
const Bitmap& CursorStyleManager::Scaled(const CursorTexture& texture, Vec2 size) {
  const std::string key =
      fmt::format("{}@{}_{}", texture.sprite.Name(), texture.size, Screen::Height());
  auto found = _scaledCursorCache.find(key);
  if (found == _scaledCursorCache.end()) {
    // At least one pixel each way, however small the screen makes the picture.
    const int width = std::max(RoundHalfToEven(size.x), 1);
    const int height = std::max(RoundHalfToEven(size.y), 1);
    found = _scaledCursorCache.emplace(key, texture.sprite.Pixels(width, height)).first;
  }
  return found->second;
}

void CursorStyleManager::ShapeVirtualCursor(const CursorTexture& texture, Vec2 size, Vec2 hotspot) {
  if (const Ref<Image> image = _virtualCursorRectTransform->GetComponent<Image>()) {
    image->SetSprite(texture.sprite);
  }
  _virtualCursorRectTransform->SetSizeDelta(size);
  // The hotspot counts down from the top and the pivot up from the bottom, so 0.25 becomes 0.75.
  _virtualCursorRectTransform->SetPivot({hotspot.x, 1 - hotspot.y});
}

// Silver and gold lists may be empty, since TexturesOf falls back to bronze. The first entry that
// breaks a rule throws.
void CursorStyleManager::CheckContent() const {
  for (const CursorMapping& mapping : cursorMappings) {
    if (mapping.texturesBronze.empty()) {
      throw Failure(
          fmt::format("the cursor {} needs its bronze pictures, which the others fall "
                      "back on",
                      boost::describe::enum_to_string(mapping.type, "?")));
    }
    for (const auto* textures :
         {&mapping.texturesBronze, &mapping.texturesSilver, &mapping.texturesGold}) {
      for (const CursorTexture& texture : *textures) {
        if (!texture.sprite || texture.size <= 0) {
          throw Failure("every cursor picture needs a sprite and a size above 0");
        }
      }
    }
  }
}

}  // namespace keepward
