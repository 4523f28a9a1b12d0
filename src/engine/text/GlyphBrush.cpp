#include "engine/text/GlyphBrush.h"

#include "engine/scene/World.h"
#include "engine/text/Typesetter.h"

namespace keepward {
namespace {

constexpr float kSmallestPixels = 4;
constexpr float kLargestPixels = 384;
// Letters below this size are painted in thirds of a pixel, or their spacing would look uneven.
constexpr float kFinePixels = 36;
// Text that grows steps through this many sizes as it doubles, not through a new one each frame.
constexpr float kSizesPerDoubling = 4;

float RoundToQuarter(float value) { return std::round(value * 4) / 4; }

bool IsUpright(const std::array<Vec2, 4>& corners, Vec2 size) {
  const auto reaches = [&](std::size_t corner, Vec2 span) {
    return SquaredLength(corners[corner] - corners[0] - span) < 1e-4f * SquaredLength(size);
  };
  return reaches(1, {0, size.y}) && reaches(2, size) && reaches(3, {size.x, 0});
}

}  // namespace

GlyphBrush::GlyphBrush(DrawList& list, const Affine& transform, float fontSize, bool sharp)
    : list(list),
      atlas(World::Get<Typesetter>().Atlas()),
      transform(transform),
      fontSize(fontSize) {
  const float seen = fontSize * Length(transform.yAxis) * list.PixelsPerUnit();
  const float bounded = std::clamp(seen, kSmallestPixels, kLargestPixels);
  this->sharp = sharp && seen == bounded;
  pixelsPerEm =
      this->sharp
          ? RoundToQuarter(seen)
          : std::exp2(std::ceil(std::log2(bounded) * kSizesPerDoubling) / kSizesPerDoubling);
}

void GlyphBrush::Draw(const ShapedText::Glyph& glyph, const std::array<Vec2, 4>& corners,
                      float outline, Vec2 offset, Color color) const {
  // What cannot be seen, such as most of a long scrolled page, is not even painted.
  const Rect around = Rect{corners[0], corners[0]}.Expanded(2 * fontSize + outline);
  if (fontSize <= 0 || !transform.Bounds(around).Overlaps(list.Visible())) return;

  const Vec2 inkLow(glyph.inkLeft, glyph.inkBottom);
  const Vec2 inkSize(glyph.inkWidth, glyph.inkHeight);
  const GlyphRequest request{glyph.id, pixelsPerEm,
                             RoundToQuarter(outline / fontSize * pixelsPerEm)};
  if (sharp && IsUpright(corners, inkSize * fontSize)) {
    return DrawOnPixels(request, transform.Point(corners[0] - inkLow * fontSize + offset), color);
  }

  const GlyphAtlas::Entry& picture = atlas.Find(request);
  if (picture.page == nullptr) return;
  Quad quad = MakeQuad(picture.pixels, {}, color, picture.uv);
  for (QuadCorner& corner : quad) {
    const Vec2 share = (corner.position / pixelsPerEm - inkLow) / inkSize;
    const Vec2 bent = glm::mix(glm::mix(corners[0], corners[3], share.x),
                               glm::mix(corners[1], corners[2], share.x), share.y);
    corner.position = transform.Point(bent + offset);
  }
  list.AddQuad(*picture.page, quad);
}

void GlyphBrush::DrawOnPixels(GlyphRequest request, Vec2 origin, Color color) const {
  const float steps = pixelsPerEm < kFinePixels ? 3 : 1;
  const float step = std::round(origin.x * steps);
  Affine onPixel;
  // The bias keeps a baseline that lies between two rows from splitting over both.
  onPixel.origin = {std::floor(step / steps), std::round(origin.y + 0.01f)};
  request.shiftPixels = (step - onPixel.origin.x * steps) / steps;
  const GlyphAtlas::Entry& picture = atlas.Find(request);
  if (picture.page) list.AddRect(*picture.page, picture.pixels, onPixel, color, picture.uv);
}

}  // namespace keepward
