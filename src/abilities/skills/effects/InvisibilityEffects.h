#pragma once

#include "abilities/skills/SkillStrategies.h"

namespace keepward {

/// Makes the caster untargetable for the skill's `Duration`: attackers, towers and skills pass it
/// by. It reports twice, as it begins, so that the skill's cooldown may start then, and as it
/// ends. However the invisibility ends, even by the caster's return to a pool, the caster can be
/// targeted again.
class InvisibilityEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  Routine Hide(std::shared_ptr<SkillData> data, std::function<void()> finished);
};

/// Makes the caster's look see-through meanwhile, through the "_Alpha" of its first renderer's
/// own material values, and opaque again however the time ends.
class InvisibleSFX final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  Routine Fade(std::shared_ptr<SkillData> data, std::function<void()> finished);

  float generalAlpha = 0.5f;

  DESIGNER_FIELDS(InvisibleSFX, generalAlpha)
};

}  // namespace keepward
