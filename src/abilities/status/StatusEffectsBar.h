#pragma once

#include "abilities/status/StatusEffectHandler.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

class Text;

/// The row of stack counters over a unit: one element for each status effect it carries, shown
/// with its count while it lasts, and all hidden when the unit dies.
class StatusEffectsBar final : public Component {
 protected:
  void Awake() override;

 private:
  void HandleStacksChanged(const StatusEffectHandler::OnSEStacksArgs& args);
  void HideAll();
  /// The bar itself shows, and follows the health bar as the camera zooms, only while one of its
  /// elements shows.
  void FollowElements();
  void FollowHealthBar();
  void LateUpdate() override { FollowHealthBar(); }

  /// Its children "Poison", "Break", "Burn" and "Freeze" each have a "Number" with a `Text`.
  Ref<SceneObject> _statusEffectsBar;
  /// When set, the bar stands this high above the unit's health bar, wherever its kind puts that,
  /// and grows with it.
  Ref<SceneObject> _healthBar;
  float _heightAboveHealthBar = 0.2f;
  float _healthBarScale = 1;
  Vec2 _barScale{1};

  Ref<StatusEffectHandler> _statusEffectHandler;
  OrderedMap<StatusEffect, Ref<SceneObject>> _statusEffectsBarElements;
  OrderedMap<StatusEffect, Ref<Text>> _statusEffectStackTexts;

  DESIGNER_FIELDS(StatusEffectsBar, _statusEffectsBar, _healthBar, _heightAboveHealthBar)
};

}  // namespace keepward
