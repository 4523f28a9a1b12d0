#include "engine/graphics/gl/PaintVertex.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>
#include <numbers>

namespace keepward {
namespace {

using enum MaterialFloat;

/// A unit keeps this much "_FadeBurnTransition" after its last ailment ends, and must look well.
constexpr float kDyeThreshold = 0.25f;
constexpr float kHalfFlash = 150;
constexpr float kBrightnessPerGlow = 0.08f;
constexpr float kLightPerShine = 0.35f;
constexpr float kShineHalfWidth = 0.16f;

/// A material boiled down to what is the same for all four corners.
struct Shading {
  PaintVertex common;
  glm::vec3 multiply{1};
  glm::vec3 add{0};
  float alpha = 1;
  float cover = 1;
  float shine = 0;
  Vec2 shineAcross{0, 0};
  ShaderTier tier = ShaderTier::Plain;
};

glm::vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void ShadeColours(const MaterialProperties& material, Shading& shading) {
  const Color tint = material.Get(MaterialColor::Tint);
  shading.alpha = std::clamp(material.Get(Alpha) * tint.a, 0.0f, 1.0f);
  shading.cover = 1 - std::clamp(material.Get(Additive), 0.0f, 1.0f);
  shading.multiply =
      Rgb(tint) * material.Get(HsvBright) * (1 + kBrightnessPerGlow * material.Get(Glow));

  const auto blendTowards = [&](glm::vec3 colour, float share) {
    shading.multiply *= 1 - share;
    shading.add += (colour - shading.add) * share;
  };
  const float dye = (material.Get(FadeBurnTransition) - kDyeThreshold) / (1 - kDyeThreshold);
  blendTowards(Rgb(material.Get(MaterialColor::FadeBurn)), std::sqrt(std::clamp(dye, 0.0f, 1.0f)));
  const float flash = std::max(material.Get(HitEffectGlow), 0.0f);
  blendTowards(glm::vec3(1), flash / (flash + kHalfFlash));

  if (const float degrees = material.Get(HsvShift); degrees != 0) {
    // One row of a rotation about the grey axis; the other two are the same, shifted along.
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float grey = (1 - std::cos(angle)) / 3;
    const float twist = std::sin(angle) * std::numbers::inv_sqrt3_v<float>;
    shading.common.hueRow = {grey + std::cos(angle), grey - twist, grey + twist};
    shading.tier = ShaderTier::Coloured;
  }
  if (material.Get(ShineGlow) > 0) {
    const float angle = material.Get(ShineRotate) - std::numbers::pi_v<float> / 4;
    shading.shine = material.Get(ShineGlow) * kLightPerShine;
    shading.shineAcross = Vec2(std::cos(angle), std::sin(angle)) / kShineHalfWidth;
    shading.tier = ShaderTier::Coloured;
  }
}

void ShadeOutline(const DrawList::Entry& entry, const MaterialProperties& material,
                  const PictureStore::Place& place, Shading& shading) {
  const auto* const* sprite = std::get_if<const SpriteSource*>(&entry.picture.source);
  const float width =
      material.Get(OutlineWidth) * (entry.isOutline ? 1 : material.Get(InnerOutlineThickness));
  if (sprite == nullptr || (width <= 0 && !entry.isOutline)) return;

  const Vec2 reach = place.extent * width / Vec2((*sprite)->baked.width, (*sprite)->baked.height);
  const Vec2 low = glm::min(place.origin, place.origin + place.extent);
  const Vec2 high = glm::max(place.origin, place.origin + place.extent);
  const Color line = material.Get(MaterialColor::Outline);
  shading.common.limits = {low.x, low.y, high.x, high.y};
  shading.common.rim = {reach.x, reach.y, entry.isOutline ? 1.0f : 0.0f};
  shading.common.rimColor = {line.r, line.g, line.b, line.a};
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
    const glm::vec3 multiply = Rgb(corner.color) * shading.multiply * alpha;
    const glm::vec3 add = shading.add * alpha;
    const Vec2 fromCentre = corner.uv - 0.5f;
    PaintVertex& vertex = vertices.emplace_back(shading.common);
    vertex.position = {corner.position.x, corner.position.y};
    vertex.texel = {uv.x, uv.y, place.page};
    vertex.multiply = {multiply.x, multiply.y, multiply.z, alpha * shading.cover};
    vertex.add = {add.x, add.y, add.z};
    vertex.shine = {fromCentre.x * shading.shineAcross.x + fromCentre.y * shading.shineAcross.y,
                    shading.shine * alpha};
  }
  return shading.tier;
}

}  // namespace keepward
