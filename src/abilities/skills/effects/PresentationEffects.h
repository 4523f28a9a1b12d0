#pragma once

#include <string>

#include "abilities/skills/SkillStrategies.h"
#include "core/data/SFXSO.h"
#include "engine/content/Template.h"

namespace keepward {

/// Shows a pooled effect on the caster, or at the targeted point, for a while: the skill's
/// `Duration` or its own `duration`, scaled by the cast's `Size` if asked. It may follow the
/// caster. It reports when it gives the effect back, which it does when the time is up, when the
/// cast is cancelled, and when the caster's return to a pool cuts it off.
class SpawnSFXEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  Vec2 GetTargeterRightPosition(const SkillData& data) const;

 private:
  void CheckContent() const override;
  Routine Show(std::shared_ptr<SkillData> data, std::function<void()> finished);

  Ref<SFXSO> sfxSO;
  bool useTargetedPosition = false;
  float duration = 0;
  bool useSkillDuraction = false;
  bool followTarget = false;
  bool aoEScaleWithSize = false;

  DESIGNER_FIELDS(SpawnSFXEffect, sfxSO, useTargetedPosition, duration, useSkillDuraction,
                  followTarget, aoEScaleWithSize)
};

/// Plays a feedback chain: the first `FeedbackPlayer` of one copy of its template, made the first
/// time and kept for every later cast. Reports at once.
class PlayFeedbacksEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;
  const Template& Feedbacks() const { return prefabFeedbacksTransform; }

 private:
  void CheckContent() const override;

  Template prefabFeedbacksTransform;
  Ref<SceneObject> feedbacksTransform;

  DESIGNER_FIELDS(PlayFeedbacksEffect, prefabFeedbacksTransform)
};

/// Turns the hero, or an enemy, toward the targeted point. Reports at once.
class OrientToTargetEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;
};

/// Sets a trigger of the caster's animator, or of the first one under it. Reports at once.
class TriggerAnimationEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  std::string animationTrigger;

  DESIGNER_FIELDS(TriggerAnimationEffect, animationTrigger)
};

}  // namespace keepward
