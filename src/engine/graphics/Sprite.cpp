/*
 * Forwards lookups by name to the world's SpriteLibrary, and answers for measures and pixels from
 * the shared SpriteSource. Find gives an empty sprite for a missing picture, which Load turns into
 * a Failure and FromContent into an error at the content node.
 */
#include "engine/graphics/Sprite.h"

#include <fmt/format.h>

#include "engine/content/ContentNode.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

std::string NoSuchPicture(std::string_view name) {
  return fmt::format("there is no picture '{}' in content/art", name);
}

}  // namespace

Sprite Sprite::Find(std::string_view name) { return World::Get<SpriteLibrary>().Find(name); }

Sprite Sprite::Load(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) throw Failure(NoSuchPicture(name));
  return sprite;
}

std::vector<Sprite> Sprite::PartsOf(std::string_view sheet) {
  return World::Get<SpriteLibrary>().PartsOf(sheet);
}

// A null node means no sprite and is no error; only a name that matches nothing fails.
Sprite Sprite::FromContent(const ContentNode& node, const ContentReader& /*reader*/) {
  if (node.IsNull()) return {};
  Sprite sprite = Find(node.AsText());
  if (!sprite) node.Fail(NoSuchPicture(node.text));
  return sprite;
}

// An empty sprite reads from one static default, so the reference stays valid and the getters need
// no check.
const BakedSprite& Sprite::Baked() const {
  static const BakedSprite kNothing;
  return source ? source->baked : kNothing;
}

SpriteBorder Sprite::Border() const {
  const BakedSprite& baked = Baked();
  return {baked.borderLeft, baked.borderTop, baked.borderRight, baked.borderBottom};
}

// With a size of 200 x 100 and a pivot at (100, 0), this is (-1, 0) to (1, 1).
Rect Sprite::Bounds() const {
  return {-Pivot() / kSvgUnitsPerWorldUnit, (Size() - Pivot()) / kSvgUnitsPerWorldUnit};
}

Bitmap Sprite::Pixels(int width, int height) const {
  if (!source) return {width, height};
  const auto& levels = source->baked.levels;
  // Steps from the last level towards level 0 until one is at least as large as asked in both
  // directions, so a picture is enlarged only when level 0 is itself too small.
  std::size_t level = levels.size() - 1;
  while (level > 0 && (levels[level].width < width || levels[level].height < height)) --level;
  return source->baked.ReadLevel(source->folder, level).Resized(width, height);
}

}  // namespace keepward
