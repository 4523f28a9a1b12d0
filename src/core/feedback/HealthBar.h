#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class HealthSystem;

/// Shows a unit's hit points on its child "HealthBar": as the texture offset of that child's
/// renderer, or else as the fill of its image.
class HealthBar : public Component {
 public:
  /// Puts a copy of the container's "separatorTemplate" at every ten hit points.
  void ConstructHealthBarSeparators();
  /// Shows the fraction by squeezing the child instead.
  void UpdateBarScale();

 protected:
  void Awake() override;
  void Start() override;
  virtual void UpdateBar();
  float Fraction() const;

  /// The hero's, if none is set.
  Ref<HealthSystem> healthSystem;

 private:
  void Refresh();
  void UpdateHealthBarVisible();

  bool _fullHPVisible = false;
  bool _deadVisible = false;
  Ref<SceneObject> separatorContainer;

  Ref<SceneObject> barTransform;

  DESIGNER_FIELDS(HealthBar, healthSystem, _fullHPVisible, _deadVisible, separatorContainer)
};

}  // namespace keepward
