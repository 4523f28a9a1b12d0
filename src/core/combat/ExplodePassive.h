#pragma once

#include "core/combat/AutoAttacker.h"
#include "core/data/SFXSO.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/Template.h"

namespace keepward {

/// Makes a unit explode after a warning. The blast deals its attack power to those around it,
/// whatever their armour.
class ExplodePassive final : public Component {
 public:
  Routine ExplodeInTime(float delay);
  void ShowExploPreview(bool show);
  void RaiseExplodeEffects(Vec2 position);
  /// The blast's picture from the effect pool. Without one it is only logged: the blast still
  /// hurts.
  void RaiseExplodeEffectsDebug(Vec2 position);

  void DamageArea(Vec2 centerExplosion);
  bool IsValidTarget(Ref<ITargetable> unit) const;
  float GetDamageMultiplier(Ref<ITargetable> unit) const;
  void ExplodeDamage(Ref<ITargetable> unit);

 private:
  void Awake() override;

  /// The diameter of the blast.
  float explosionAoE = 2;
  Ref<SFXSO> explosionEffect;
  /// The warning on the ground, drawn for a diameter of 1, such as "effects/ExplosionWarning".
  Template sfxPreview;
  Ref<FeedbackPlayer> onPrepareExplosionFeedback;
  Ref<FeedbackPlayer> onExplosionFeedback;
  /// The share of the damage that other enemies take.
  float _friendlyFire = 0;
  /// The share that the unit itself takes, if it is alive and there is friendly fire.
  float _selfFire = 0;
  /// Has no effect: unlike an area attack, a blast treats its own kind like any other enemy.
  float _specieFire = 0;

  Ref<StatsSystem> stats;
  Ref<ITargetable> myTarget;
  Ref<AutoAttacker> attacker;
  Ref<SceneObject> marker;

  DESIGNER_FIELDS(ExplodePassive, explosionAoE, explosionEffect, sfxPreview,
                  onPrepareExplosionFeedback, onExplosionFeedback, _friendlyFire, _selfFire,
                  _specieFire)
};

}  // namespace keepward
