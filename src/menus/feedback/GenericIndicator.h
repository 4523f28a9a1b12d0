#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// A bouncing marker over a point, an object of the world or an element of the interface, driven
/// by calls bound in the scene.
class GenericIndicator final : public Component {
 public:
  static inline Ref<GenericIndicator> Instance;

  /// A target set earlier stays in force.
  void ShowIndicatorPosition(Vec2 point);
  /// Whether the target is an interface element stays as it was.
  void ShowIndicatorTransform(Ref<SceneObject> newTarget, Vec2 offset);
  void ShowIndicatorUITransform(Ref<SceneObject> newTarget, Vec2 offset);
  void ResetIndicator();
  /// For calls bound in the scene, which take one value: right over the target.
  void ShowIndicatorOver(Ref<SceneObject> newTarget) { ShowIndicatorTransform(newTarget, {}); }
  void ShowIndicatorOverUI(Ref<SceneObject> newTarget) { ShowIndicatorUITransform(newTarget, {}); }

  Ref<SceneObject> GetIndicator() const { return indicator; }

 private:
  void Awake() override;
  void Update() override;
  Vec2 BasePoint() const;

  /// The object of the first sprite below, which is what shows.
  Ref<SceneObject> indicator;
  Ref<SceneObject> target;
  Vec2 position{0, 0};
  bool isUI = false;
  Vec2 offsetVector{0, 0};
  float yOffset = 2;
  float bounceHeight = 1;
  /// Radians a second.
  float bounceSpeed = 1;

  DESIGNER_FIELDS(GenericIndicator, yOffset, bounceHeight, bounceSpeed)
};

}  // namespace keepward
