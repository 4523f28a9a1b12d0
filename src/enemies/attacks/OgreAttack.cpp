/*
 * Adds a ground shake around the unit for a blow that misses: OnNoHitContinueBehaviour calls the
 * inherited DamageArea, which starts the DamageAfterDelay overridden here.
 */
#include "enemies/attacks/OgreAttack.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/graphics/ParticleSystem.h"

namespace keepward {

void OgreAttack::StatsSystem_OnStatsChanged() {
  EnemyCircleCastAttack::StatsSystem_OnStatsChanged();
  aoe = 2 * GetAttackRangeRadius();
}

void OgreAttack::PositionRotateSFX(Ref<SceneObject> effect) {
  if (effect) effect->SetPosition(MyGroundPosition());
}

void OgreAttack::ProcessAttack(DamageType damageType) {
  // A landed blow has no shake to wait for, so the cast ends right after it.
  EnemyCircleCastAttack::ProcessAttack(damageType);
  EndCast();
}

void OgreAttack::OnNoHitContinueBehaviour() { DamageArea(MyGroundPosition()); }

void OgreAttack::StopAttack() {
  EnemyCircleCastAttack::StopAttack();
  // A kind that stops on a miss shakes no ground, so its cast ends here or never.
  EndCast();
}

void OgreAttack::EndCast() {
  ShowEffect(_sfxPreviewTransform, false);
  _isCasting = false;
}

Routine OgreAttack::DamageAfterDelay(Vec2 point) {
  // Awaiting the base routine keeps the order: the delay, the damage, then the visible spell and
  // the end of the cast.
  co_await EnemyCircleCastAttack::DamageAfterDelay(point);
  if (onCastFeedbacks) onCastFeedbacks->Play();
  ShowEffect(_sfxSpellTransform, true);
  if (_spellParticles) _spellParticles->Play();
  PositionRotateSFX(_sfxSpellTransform);
  EndCast();
}

Routine OgreAttack::DelayedAttack() {
  co_await Seconds(damageDelay);
  _isCasting = false;
}

}  // namespace keepward
