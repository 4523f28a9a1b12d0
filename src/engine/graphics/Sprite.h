#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/BakedSprite.h"
#include "engine/graphics/Bitmap.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace keepward {

class ContentReader;
struct ContentNode;

/// SVG units in one world unit. In the interface an SVG unit is a canvas unit.
constexpr float kSvgUnitsPerWorldUnit = 100;

/// The rim of a sprite that nine-slicing does not stretch, in SVG units.
struct SpriteBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A baked sprite and the folder that holds its pixels.
struct SpriteSource {
  BakedSprite baked;
  std::filesystem::path folder;
};

/// A picture from `content/art`, named by its path without ".svg". A cheap value that may be
/// empty; its measures are known without a window, and are all zero when it is empty.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<const SpriteSource> source) : source(std::move(source)) {}

  /// Empty when there is no such picture.
  static Sprite Find(std::string_view name);
  /// Throws when there is no such picture.
  static Sprite Load(std::string_view name);
  /// The parts of a sheet, in the order in which it draws them.
  static std::vector<Sprite> PartsOf(std::string_view sheet);
  static Sprite FromContent(const ContentNode& node, const ContentReader& reader);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const { return Baked().name; }
  /// In SVG units.
  Vec2 Size() const { return {Baked().width, Baked().height}; }
  /// In SVG units from the bottom left corner.
  Vec2 Pivot() const { return {Baked().pivotX, Baked().pivotY}; }
  SpriteBorder Border() const;
  /// For a part of a sheet: from the sheet's pivot to the part's, in SVG units with y up.
  Vec2 OffsetInSheet() const { return {Baked().sheetX, Baked().sheetY}; }
  /// The rectangle that it covers around its pivot, in world units.
  Rect Bounds() const;

  /// The picture at any size, in main memory, for a cursor or a window's icon.
  Bitmap Pixels(int width, int height) const;

  const SpriteSource* Source() const { return source.get(); }

 private:
  const BakedSprite& Baked() const;

  std::shared_ptr<const SpriteSource> source;
};

}  // namespace keepward
