#include "engine/animation/Appearance.h"

#include "engine/animation/SkeletonView.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

template <class T>
T& Require(const SceneObject& object, std::string_view what) {
  const Ref<T> component = object.GetComponent<T>();
  if (!component) throw Failure(fmt::format("{} has no {} to change", object.Path(), what));
  return *component;
}

Color& ColorOf(const SceneObject& object) {
  if (const auto figure = object.GetComponent<SkeletonView>()) return figure->color;
  return Require<SpriteRenderer>(object, "colour").color;
}

}  // namespace

Color Appearance::GetColor(const SceneObject& object) { return ColorOf(object); }

void Appearance::SetColor(const SceneObject& object, Color color) { ColorOf(object) = color; }

float Appearance::GetAlpha(const SceneObject& object) { return GetColor(object).a; }

void Appearance::SetAlpha(const SceneObject& object, float alpha) {
  SetColor(object, GetColor(object).WithAlpha(alpha));
}

Sprite Appearance::GetSprite(const SceneObject& object) {
  return Require<SpriteRenderer>(object, "sprite").sprite;
}

void Appearance::SetSprite(const SceneObject& object, const Sprite& sprite) {
  Require<SpriteRenderer>(object, "sprite").sprite = sprite;
}

float Appearance::GetMaterialFloat(const SceneObject& object, MaterialFloat property) {
  return Require<Renderer>(object, "material").EffectiveProperties().Get(property);
}

void Appearance::SetMaterialFloat(const SceneObject& object, MaterialFloat property, float value) {
  Require<Renderer>(object, "material").properties.Set(property, value);
}

}  // namespace keepward
