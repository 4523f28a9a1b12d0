#pragma once

#include "engine/graphics/MaterialProperties.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

/// The look of a scene object, whichever component gives it one: a sprite, a rig, or a graphic of
/// the interface. The getters throw if the object has no such thing.
class Appearance {
 public:
  static Color GetColor(const SceneObject& object);
  static void SetColor(const SceneObject& object, Color color);

  /// That of its canvas group, if it has one, and else that of its colour.
  static float GetAlpha(const SceneObject& object);
  static void SetAlpha(const SceneObject& object, float alpha);

  static Sprite GetSprite(const SceneObject& object);
  static void SetSprite(const SceneObject& object, const Sprite& sprite);

  static float GetMaterialFloat(const SceneObject& object, MaterialFloat property);
  static void SetMaterialFloat(const SceneObject& object, MaterialFloat property, float value);
};

}  // namespace keepward
