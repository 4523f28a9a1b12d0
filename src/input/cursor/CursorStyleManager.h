#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/types/CursorType.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/UiRect.h"
#include "input/cursor/CursorStyle.h"

namespace keepward {

/// A cursor's picture at one of the sizes that the player may choose.
struct CursorTexture {
  Sprite sprite;
  /// Its height in pixels on a screen 1080 pixels high; its width keeps the picture's shape.
  float size = 32;

  DESIGNER_FIELDS(CursorTexture, sprite, size)
};

/// The pictures of one shape of the pointer, in each metal, one for each size.
struct CursorMapping {
  CursorType type = CursorType::None;
  std::vector<CursorTexture> texturesBronze;
  std::vector<CursorTexture> texturesSilver;
  std::vector<CursorTexture> texturesGold;
  /// The point that clicks, from the top left corner, in fractions of the picture.
  Vec2 hotspot{0, 0};

  DESIGNER_FIELDS(CursorMapping, type, texturesBronze, texturesSilver, texturesGold, hotspot)
};

/// Gives the pointer, and the gamepad's cursor, the shape of what lies under it, in the metal and
/// the size that the player chose, grown with the screen's height. A touch screen has no pointer,
/// so nothing changes there.
class CursorStyleManager final : public Component {
 public:
  static inline Ref<CursorStyleManager> Instance;

  /// Does nothing if that shape is already shown, unless forced.
  void SetCursor(CursorType type, bool force = false);
  void SetCursorStyle(CursorStyle style);
  void SetCursorSize(int sizeIndex);
  CursorType GetCurrentCursor() const { return _currentCursor; }

 private:
  void Awake() override { Instance = this; }
  void Start() override { SetCursor(_currentCursor, true); }
  void CheckContent() const override;

  const CursorMapping* MappingOf(CursorType type) const;
  const std::vector<CursorTexture>& TexturesOf(const CursorMapping& mapping) const;
  /// The picture at the size that it has on this screen, made once for each screen height.
  const Bitmap& Scaled(const CursorTexture& texture, Vec2 size);
  void ShapeVirtualCursor(const CursorTexture& texture, Vec2 size, Vec2 hotspot);

  bool _hideCursor = false;
  Ref<UiRect> _virtualCursorRectTransform;
  std::vector<CursorMapping> cursorMappings;
  CursorStyle _cursorStyle = CursorStyle::Bronze;
  int _cursorSizeIdx = 1;
  CursorType _currentCursor = CursorType::None;
  std::map<std::string, Bitmap> _scaledCursorCache;

  DESIGNER_FIELDS(CursorStyleManager, _hideCursor, _virtualCursorRectTransform, cursorMappings,
                  _cursorStyle, _cursorSizeIdx)
};

}  // namespace keepward
