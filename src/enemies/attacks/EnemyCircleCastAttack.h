#pragma once

#include "enemies/EnemyAttack.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/Template.h"

namespace keepward {

class ParticleSystem;

/// An area attack with a warning: a circle shows on the ground where the target stood when the
/// swing began, and everything inside it is hurt when the spell lands. Other enemies, its own kind
/// and the caster itself are hurt only by their shares of the damage.
class EnemyCircleCastAttack : public EnemyAttack {
 public:
  void CastSpell() override;
  bool IsValidTarget(Ref<ITargetable> unit) const;
  float GetDamageMultiplier(Ref<ITargetable> unit) const;

  float GetAoE() const { return aoe; }
  Ref<SceneObject> GetPreview() const { return _sfxPreviewTransform; }
  Ref<SceneObject> GetSpell() const { return _sfxSpellTransform; }

 protected:
  void Awake() override;
  void StatsSystem_OnStatsChanged() override;
  void TriggerAttack() override;
  void OnNoHitContinueBehaviour() override {}

  virtual void PositionRotateSFX(Ref<SceneObject> effect);
  virtual void DamageArea(Vec2 point);
  virtual Routine DamageAfterDelay(Vec2 point);

  void ShowEffect(Ref<SceneObject> effect, bool show);
  Routine HideAfterDelay();
  void HandleDeath();

  Template sfxPreview;
  Template sfxSpell;
  bool scaleSFX = true;
  /// A diameter.
  float aoe = 1;
  /// The area spans the attack's reach.
  bool aoeIsRange = false;
  float damageDelay = 0;
  Ref<FeedbackPlayer> onCastFeedbacks;
  float _friendlyFire = 0;
  float _specieFire = 0;
  float _selfFire = 0;

  Ref<SceneObject> _sfxPreviewTransform;
  Ref<SceneObject> _sfxSpellTransform;
  Ref<ParticleSystem> _spellParticles;

  DESIGNER_FIELDS(EnemyCircleCastAttack, sfxPreview, sfxSpell, scaleSFX, aoe, aoeIsRange,
                  damageDelay, onCastFeedbacks, _friendlyFire, _specieFire, _selfFire)
};

}  // namespace keepward
