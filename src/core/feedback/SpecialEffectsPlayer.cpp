/*
 * Answers events of the parent unit, and direct calls for hits, with pooled effects and feedback
 * chains. Awake subscribes to whichever of the health, stats and attack components the unit has,
 * so one class serves different kinds of owner. Effects come from the SFXPoolManager, which must
 * be awake before the first one is shown.
 */
#include "core/feedback/SpecialEffectsPlayer.h"

#include "core/feedback/SFXPoolManager.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "enemies/EnemyAttack.h"
#include "engine/animation/FeedbackPlayer.h"

namespace keepward {

void SpecialEffectsPlayer::Awake() {
  const Ref<SceneObject> unit = Owner().Parent();
  // Without a parent there are no events to follow, but PlayOnHitEffects can still be called
  // directly.
  if (!unit) return;
  if (const auto health = unit->GetComponentInChildren<HealthSystem>()) {
    health->OnHealed.Subscribe(this, &SpecialEffectsPlayer::ShowHealEffects);
  }
  if (const auto stats = unit->GetComponentInChildren<StatsSystem>()) {
    stats->OnLevelUp.Subscribe(this, &SpecialEffectsPlayer::ShowLevelUpEffects);
  }
  if (const auto attacker = unit->GetComponent<AutoAttacker>()) {
    attacker->OnTaunted.Subscribe(this, [this] {
      // The chain is tested when the event comes, since it is optional and the subscription is
      // made regardless.
      if (onTauntedFeedback) onTauntedFeedback->PlayForwards();
    });
    attacker->OnUnTaunted.Subscribe(this, [this] {
      if (onTauntedFeedback) onTauntedFeedback->PlayBackwards();
    });
  }
  if (const auto enemy = unit->GetComponent<EnemyAttack>()) {
    enemy->OnNewTarget.Subscribe(this, [this] {
      if (onNewTargetFeedback) onNewTargetFeedback->Play();
    });
  }
}

void SpecialEffectsPlayer::PlayOnHitEffects(bool isCritical, Vec2 selfPosition, Vec2 targetPosition,
                                            Vec2 groundPosition, Vec2 attackPosition, float scale) {
  if (onHitFeedback) onHitFeedback->Play();
  // A critical hit shows its own list instead of the normal one, so an empty critical list shows
  // no effects at all.
  for (const Ref<SFXSO>& sfx : isCritical ? onHitEffectsCrit : onHitEffects) {
    const Vec2 position = GetEffectTargetLocation(sfx->hitPosition, selfPosition, targetPosition,
                                                  groundPosition, attackPosition);
    // With a scale of 3, an effect that scales with size is handed out at 3 times its authored
    // size, and another at 1.
    SFXPoolManager::Instance->GetSFX(sfx, position, sfx->scalesSize ? scale : 1);
  }
}

Vec2 SpecialEffectsPlayer::GetEffectTargetLocation(HitPosition hitPosition, Vec2 selfPosition,
                                                   Vec2 targetPosition, Vec2 groundPosition,
                                                   Vec2 attackPosition) {
  switch (hitPosition) {
    case HitPosition::Ground:
      return groundPosition;
    case HitPosition::Attack:
      return attackPosition;
    case HitPosition::Self:
      return selfPosition;
    // Any remaining value places the effect on the target.
    default:
      return targetPosition;
  }
}

void SpecialEffectsPlayer::ShowHealEffects() {
  for (const Ref<SFXSO>& sfx : healEffects) SFXPoolManager::Instance->GetSFX(sfx, Position());
}

void SpecialEffectsPlayer::ShowLevelUpEffects() {
  if (onLevelUpFeedback) onLevelUpFeedback->Play();
}

void SpecialEffectsPlayer::ResetAllFeedbackStates() {
  for (const Ref<FeedbackPlayer>& chain :
       {onLevelUpFeedback, onTauntedFeedback, onNewTargetFeedback, onHitFeedback}) {
    // Chains are optional, so the unset ones are passed over.
    if (chain) chain->RestoreInitialValues();
  }
}

}  // namespace keepward
