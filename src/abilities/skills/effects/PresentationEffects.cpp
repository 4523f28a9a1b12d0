/*
 * Effects that show a cast without changing its targets: a pooled visual, a feedback chain, a turn
 * toward the target and an animator trigger. Only the pooled visual takes time, in a coroutine
 * that holds the cast's record until it ends; the others do their work inside StartEffect. A
 * missing pool, animator or look component is logged, and the effect still reports, so that
 * whatever waits for the report can go on.
 */
#include "abilities/skills/effects/PresentationEffects.h"

#include "abilities/skills/effects/EffectUtils.h"
#include "core/combat/ITargetable.h"
#include "core/feedback/SFXPoolManager.h"
#include "core/util/CustomDebug.h"
#include "defenders/hero/HeroAnimate.h"
#include "enemies/EnemyAI.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/platform/Failure.h"

namespace keepward {

void SpawnSFXEffect::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  // The reference is taken first because `data` is moved away inside the very statement that calls
  // StartRoutine.
  const SkillData& record = *data;
  record.StartRoutine(Show(std::move(data), std::move(finished)));
}

Vec2 SpawnSFXEffect::GetTargeterRightPosition(const SkillData& data) const {
  if (useTargetedPosition) return data.GetTargetedPoint();
  return EffectUtils::GetTargeterOriginPos(data, sfxSO->hitPosition);
}

Routine SpawnSFXEffect::Show(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  float timeLeft = useSkillDuraction ? data->GetSkillStat(SkillStat::Duration) : duration;
  const float aoEScale = data->GetSkillStat(SkillStat::Size);
  if (!SFXPoolManager::Instance) {
    CustomDebug::LogBug("{} has no effect pool to take {} from", AssetName(), sfxSO->sfxId);
    FinishEffect(finished);
    co_return;
  }
  const Ref<SceneObject> effect = SFXPoolManager::Instance->GetSFX(
      sfxSO, GetTargeterRightPosition(*data), aoEScaleWithSize ? aoEScale : 1);
  // Given back however the showing ends, even if the caster's return to a pool cuts it off.
  ScopeExit giveBack([effect, sfx = sfxSO] {
    if (effect && SFXPoolManager::Instance) SFXPoolManager::Instance->ReturnToPool(effect, sfx);
  });
  // A time of 0 or less skips the loop, so the effect is given back without a frame in between.
  // The position is asked for anew each frame; with `useTargetedPosition` the effect therefore
  // keeps to the targeted point, not to the caster.
  while (timeLeft > 0 && !data->IsCancelled()) {
    if (followTarget && effect) effect->SetPosition(GetTargeterRightPosition(*data));
    co_await NextFrame();
    timeLeft -= Time::Delta();
  }
  // Run by hand so that the effect is back in the pool before the report; left to the end of the
  // scope, it would go back after it.
  giveBack.Run();
  FinishEffect(finished);
}

void SpawnSFXEffect::CheckContent() const {
  // The routine reads `sfxSO` without testing it, so an asset that lacks one is refused here.
  if (!sfxSO) throw Failure("SpawnSFXEffect needs an sfxSO");
}

void PlayFeedbacksEffect::StartEffect(std::shared_ptr<SkillData> /*data*/,
                                      std::function<void()> finished) {
  if (!feedbacksTransform) {
    feedbacksTransform = Instantiate(prefabFeedbacksTransform);
  } else {
    // A later cast switches the kept copy on again before its player is asked to play.
    feedbacksTransform->SetActive(true);
  }
  if (const auto player = feedbacksTransform->GetComponentInChildren<FeedbackPlayer>()) {
    player->Play();
  }
  FinishEffect(finished);
}

void PlayFeedbacksEffect::CheckContent() const {
  if (!prefabFeedbacksTransform) throw Failure("PlayFeedbacksEffect needs a template");
}

void OrientToTargetEffect::StartEffect(std::shared_ptr<SkillData> data,
                                       std::function<void()> finished) {
  const Ref<SceneObject> user = data->GetUser();
  const Ref<ITargeter> targeter = data->GetTargeter();
  const Vec2 from = targeter ? targeter->MyAttackPosition() : user->Position();
  // Only the direction is passed on, not the distance: from (0, 0) to a point at (3, 4) it is
  // (0.6, 0.8).
  const Vec2 direction = Normalized(data->GetTargetedPoint() - from);
  if (const auto hero = user->GetComponent<HeroAnimate>()) {
    hero->UpdateLookDirection(direction);
  } else if (const auto enemy = user->GetComponent<EnemyAI>()) {
    enemy->UpdateLookDirection(direction);
  } else {
    CustomDebug::LogBug("{} cannot turn: it is neither the hero nor an enemy", user->Name());
  }
  const Vec2 to = data->GetTargetedPoint();
  CustomDebug::Log("{} turns from ({:.2f}, {:.2f}) toward ({:.2f}, {:.2f})", user->Name(), from.x,
                   from.y, to.x, to.y);
  FinishEffect(finished);
}

void TriggerAnimationEffect::StartEffect(std::shared_ptr<SkillData> data,
                                         std::function<void()> finished) {
  const Ref<SceneObject> user = data->GetUser();
  Ref<Animator> animator = user->GetComponent<Animator>();
  if (!animator) animator = user->GetComponentInChildren<Animator>();
  CustomDebug::Log("{} plays {}", user->Name(), animationTrigger);
  if (animator) {
    animator->SetTrigger(animationTrigger);
  } else {
    CustomDebug::LogBug("{} has no animator for {}", user->Name(), animationTrigger);
  }
  FinishEffect(finished);
}

}  // namespace keepward
