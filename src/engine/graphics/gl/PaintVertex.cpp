/*
 * Turns one entry of a draw list and its material into four vertices with premultiplied colours,
 * and picks the shader tier they need. AppendVertices gathers what the corners share in a Shading,
 * then works out the rest for each corner. ShadeColours has to run before ShadeOutline, which
 * reads the alpha it leaves and may raise the tier further. An empty material skips both, so the
 * defaults of Shading must leave the picture unchanged.
 */
#include "engine/graphics/gl/PaintVertex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keepward {
namespace {

using enum MaterialFloat;

/// A unit keeps this much "_FadeBurnTransition" after its last ailment ends, and must look well.
constexpr float kDyeThreshold = 0.25f;
constexpr float kLightPerDye = 0.25f;
// The glow at which a flash is half white: 150 / (150 + 150) = 0.5, while 300 gives two thirds.
constexpr float kHalfFlash = 150;
constexpr float kBrightnessPerGlow = 0.08f;
constexpr float kLightPerShine = 0.35f;
constexpr float kShineHalfWidth = 0.16f;

/// A material boiled down to what is the same for all four corners.
struct Shading {
  PaintVertex common;
  Vec3 multiply{1};
  Vec3 add{0};
  float alpha = 1;
  float cover = 1;
  float shine = 0;
  Vec2 shineAcross{0, 0};
  ShaderTier tier = ShaderTier::Plain;
};

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void ShadeColours(const MaterialProperties& material, Shading& shading) {
  const Color tint = material.Get(MaterialColor::Tint);
  shading.alpha = std::clamp(material.Get(Alpha) * tint.a, 0.0f, 1.0f);
  // Cover scales just the alpha that hides the background, so a fully additive picture, with cover
  // 0, adds its light and hides nothing.
  shading.cover = 1 - std::clamp(material.Get(Additive), 0.0f, 1.0f);
  shading.multiply =
      Rgb(tint) * material.Get(HsvBright) * (1 + kBrightnessPerGlow * material.Get(Glow));

  // The dye mostly multiplies, which keeps the ink dark and the figure readable.
  const float dye = std::sqrt(InverseLerp(kDyeThreshold, 1, material.Get(FadeBurnTransition)));
  const Vec3 dyeColour = Rgb(material.Get(MaterialColor::FadeBurn));
  shading.multiply *= Lerp(Vec3(1), dyeColour, dye);
  // Black stays black under multiplication, so a little light is added to tint it too. A
  // transition of 0.4375 lies a quarter of the way from 0.25 to 1; the root makes that a dye of
  // 0.5, and an eighth of the dye colour is added.
  shading.add = dyeColour * dye * kLightPerDye;

  const float glow = std::max(material.Get(HitEffectGlow), 0.0f);
  const float flash = glow / (glow + kHalfFlash);
  // White light comes in as the picture and its dye go out, so a strong flash tends to a plain
  // white figure.
  shading.multiply *= 1 - flash;
  shading.add = Lerp(shading.add, Vec3(1), flash);

  if (const float degrees = material.Get(HsvShift); degrees != 0) {
    // One row of a rotation about the grey axis; the other two are the same, shifted along.
    const float angle = degrees * kDegToRad;
    // The row sums to 1, so greys keep their value. At 120 degrees both grey and twist are 0.5 and
    // the row is {0, 0, 1}: the new red is the old blue.
    const float grey = (1 - std::cos(angle)) / 3;
    const float twist = std::sin(angle) * std::numbers::inv_sqrt3_v<float>;
    shading.common.hueRow = {grey + std::cos(angle), grey - twist, grey + twist};
    shading.tier = ShaderTier::Coloured;
  }
  if (material.Get(ShineGlow) > 0) {
    const float angle = material.Get(ShineRotate) - kPi / 4;
    shading.shine = material.Get(ShineGlow) * kLightPerShine;
    // Dividing by the half width puts the band's edges at distance 1, where the shader lets it
    // fade to nothing.
    shading.shineAcross = Vec2(std::cos(angle), std::sin(angle)) / kShineHalfWidth;
    shading.tier = ShaderTier::Coloured;
  }
}

void ShadeOutline(const DrawList::Entry& entry, const MaterialProperties& material,
                  const PictureStore::Place& place, Shading& shading) {
  const auto* const* sprite = std::get_if<const SpriteSource*>(&entry.picture.source);
  const float width =
      material.Get(OutlineWidth) * (entry.isOutline ? 1 : material.Get(InnerOutlineThickness));
  // An outer line goes on even at width 0, since a lower tier would draw the picture itself in its
  // place.
  if (sprite == nullptr || (width <= 0 && !entry.isOutline)) return;

  // From sprite units to texture coordinates: with an extent of 0.5, 2 units of a sprite 100 wide
  // reach 0.01.
  const Vec2 reach = place.extent * width / Vec2((*sprite)->baked.width, (*sprite)->baked.height);
  // The extent of a sprite is negative along v, so the corners are sorted before the shader clamps
  // to them.
  const Vec2 low = glm::min(place.origin, place.origin + place.extent);
  const Vec2 high = glm::max(place.origin, place.origin + place.extent);
  const Color line = material.Get(MaterialColor::Outline);
  shading.common.limits = {low.x, low.y, high.x, high.y};
  shading.common.rim = {reach.x, reach.y, entry.isOutline ? 1.0f : 0.0f};
  shading.common.rimColor = {line.r, line.g, line.b, line.a};
  // An inner line is mixed into the finished colour, with its alpha as the strength. An outer one
  // replaces that colour, so it is premultiplied here and must take in the fading of the material
  // and the entry itself.
  if (entry.isOutline) {
    const float alpha =
        std::min(line.a * material.Get(OutlineAlpha) * shading.alpha * entry.quad[0].color.a, 1.0f);
    shading.common.rimColor = {line.r * alpha, line.g * alpha, line.b * alpha, alpha};
  }
  shading.tier = ShaderTier::Outlined;
}

}  // namespace

ShaderTier AppendVertices(const DrawList::Entry& entry, const MaterialProperties& material,
                          const PictureStore::Place& place, std::vector<PaintVertex>& vertices) {
  Shading shading;
  if (!material.IsEmpty()) {
    ShadeColours(material, shading);
    ShadeOutline(entry, material, place, shading);
  }
  for (const QuadCorner& corner : entry.quad) {
    const Vec2 uv = place.origin + corner.uv * place.extent;
    const float alpha = std::clamp(corner.color.a, 0.0f, 1.0f) * shading.alpha;
    const Vec3 multiply = Rgb(corner.color) * shading.multiply * alpha;
    const Vec3 add = shading.add * alpha;
    const Vec2 fromCentre = corner.uv - 0.5f;
    PaintVertex& vertex = vertices.emplace_back(shading.common);
    vertex.position = {corner.position.x, corner.position.y};
    vertex.texel = {uv.x, uv.y};
    vertex.multiply = {multiply.x, multiply.y, multiply.z, alpha * shading.cover};
    vertex.add = {add.x, add.y, add.z};
    vertex.shine = {fromCentre.x * shading.shineAcross.x + fromCentre.y * shading.shineAcross.y,
                    shading.shine * alpha};
  }
  return shading.tier;
}

}  // namespace keepward
