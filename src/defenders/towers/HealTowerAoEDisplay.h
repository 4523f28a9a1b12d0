#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class StatsSystem;

/// Shows the circle that a healing tower mends within, and keeps it at the tower's range. It sits
/// directly under the tower's top object; its content calls `ActivateHealAoE` once.
class HealTowerAoEDisplay final : public Component {
 public:
  void ActivateHealAoE();
  /// The circle on the ground, once shown.
  Ref<SceneObject> GetAoEIndicator() const { return _aoEIndicator; }

 private:
  void OnDestroy() override;
  void HandleStatChanged();
  void Resize();

  /// One unit across.
  Template _aoEIndicatorPrefab;
  float _radius = 0;
  Ref<StatsSystem> _stats;
  Ref<SceneObject> _aoEIndicator;

  DESIGNER_FIELDS(HealTowerAoEDisplay, _aoEIndicatorPrefab)
};

}  // namespace keepward
