#pragma once

#include "abilities/skills/SkillStrategies.h"
#include "core/types/HitPosition.h"

namespace keepward {

/// Makes the units around the caster attack it for what is left of the skill's `Duration`. Every
/// `lookForTauntsTimeMax` it looks again, so that one who walks in later is taunted for the time
/// then left; one already taunted, by anyone, keeps its taunt. Bosses and healers are never
/// tauntable. The routine runs on the caster's attacker.
class TauntEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  Routine Taunt(std::shared_ptr<SkillData> data, std::function<void()> finished);
  void ApplyStatusEffectInArea(const SkillData& data, float remaining);

  float lookForTauntsTimeMax = 0.5f;
  HitPosition effectPosition = HitPosition::Center;

  DESIGNER_FIELDS(TauntEffect, lookForTauntsTimeMax, effectPosition)
};

}  // namespace keepward
