#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class EnemyAttack;
class EnemyTarget;
class StatsSystem;

/// Warns of a blow: the unit's reach shows as a circle at its feet from the start of a swing
/// until it lands, misses, or the unit is gone.
class ShowAttackCircle final : public Component {
 public:
  void HideCircle();
  Ref<SceneObject> GetCircle() const { return _sfxPreviewTransform; }

 private:
  void Start() override;
  void ShowCircle();

  Template sfxPreview;

  Ref<SceneObject> _sfxPreviewTransform;
  Ref<EnemyAttack> _enemyAttack;
  Ref<EnemyTarget> _enemyTarget;
  Ref<StatsSystem> _stats;
  float _myRadiusOffset = 0;
  bool _circleInitialized = false;

  DESIGNER_FIELDS(ShowAttackCircle, sfxPreview)
};

}  // namespace keepward
