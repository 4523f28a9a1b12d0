/*
 * Finds the component that gives an object its look and reads or changes it there. The lookup is
 * made anew on each call, so nothing here goes stale when components come or go. Interface
 * components are tried first, and those of the world are the fallback. If the fallback is missing
 * too, getters and setters alike throw a `Failure` with the object's path.
 */
#include "engine/animation/Appearance.h"

#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Failure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace keepward {
namespace {

template <class T>
T& Require(const SceneObject& object, std::string_view what) {
  const Ref<T> component = object.GetComponent<T>();
  if (!component) throw Failure(fmt::format("{} has no {} to change", object.Path(), what));
  return *component;
}

// A rig goes before a sprite. The result refers to the component's own field, so that the getter
// and the setter can share this; use it at once, while the component lives.
Color& ColorInWorld(const SceneObject& object) {
  if (const auto figure = object.GetComponent<SkeletonView>()) return figure->color;
  return Require<SpriteRenderer>(object, "colour").color;
}

}  // namespace

Color Appearance::GetColor(const SceneObject& object) {
  const auto graphic = object.GetComponent<Graphic>();
  return graphic ? graphic->GetColor() : ColorInWorld(object);
}

void Appearance::SetColor(const SceneObject& object, Color color) {
  if (const auto graphic = object.GetComponent<Graphic>()) return graphic->SetColor(color);
  ColorInWorld(object) = color;
}

float Appearance::GetAlpha(const SceneObject& object) {
  const auto group = object.GetComponent<CanvasGroup>();
  return group ? group->Alpha() : GetColor(object).a;
}

// A group takes the alpha itself and the object's own colour stays as it was. Without one, the
// colour is read back first so that its other channels survive.
void Appearance::SetAlpha(const SceneObject& object, float alpha) {
  if (const auto group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
  SetColor(object, GetColor(object).WithAlpha(alpha));
}

Sprite Appearance::GetSprite(const SceneObject& object) {
  const auto image = object.GetComponent<Image>();
  return image ? image->GetSprite() : Require<SpriteRenderer>(object, "sprite").sprite;
}

void Appearance::SetSprite(const SceneObject& object, const Sprite& sprite) {
  if (const auto image = object.GetComponent<Image>()) return image->SetSprite(sprite);
  Require<SpriteRenderer>(object, "sprite").sprite = sprite;
}

float Appearance::GetMaterialFloat(const SceneObject& object, MaterialFloat property) {
  if (const auto graphic = object.GetComponent<Graphic>()) {
    return graphic->EffectiveProperties().Get(property);
  }
  return Require<Renderer>(object, "material").EffectiveProperties().Get(property);
}

// Writes the object's own properties, whereas `GetMaterialFloat` reads the effective ones.
void Appearance::SetMaterialFloat(const SceneObject& object, MaterialFloat property, float value) {
  if (const auto graphic = object.GetComponent<Graphic>()) {
    return graphic->properties.Set(property, value);
  }
  Require<Renderer>(object, "material").properties.Set(property, value);
}

}  // namespace keepward
