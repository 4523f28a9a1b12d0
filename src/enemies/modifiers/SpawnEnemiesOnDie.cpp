/*
 * Casts the configured skill from the unit's death event. UseSkill fills a fresh record with the
 * skill's base stats and starts the targeting, whose callback leads to TargetAquired, where the
 * filters and then the effects run on that same record.
 */
#include "enemies/modifiers/SpawnEnemiesOnDie.h"

#include "abilities/data/SkillSO.h"
#include "core/health/HealthSystem.h"
#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"

namespace keepward {

void SpawnEnemiesOnDie::Awake() {
  GetComponent<HealthSystem>()->OnDied.Subscribe(this, [this] {
    if (_onDieFeedback) _onDieFeedback->Play();
    UseSkill();
  });
}

void SpawnEnemiesOnDie::CheckContent() const {
  if (!_skill) throw Failure("SpawnEnemiesOnDie needs the _skill that it casts");
}

void SpawnEnemiesOnDie::UseSkill() {
  CustomDebug::Log("{} casts {} as it dies", Owner().Name(), _skill->skillId);
  auto data = std::make_shared<SkillData>(GetObject());
  data->SetSkill(_skill);
  // The cast starts from the death event, so the caster is already dead when the skill runs.
  data->SetCancastDead(true);
  for (const SkillStat stat : {SkillStat::Cooldown, SkillStat::Duration, SkillStat::Range,
                               SkillStat::NUnits, SkillStat::StatMultiplier, SkillStat::Size}) {
    const float value = _skill->GetSkillBaseStatValue(stat);
    CustomDebug::Log("{} of {}: {}", EnumName(stat), _skill->skillId, value);
    // The values are set before the targeting starts, because the targeting, filters and effects
    // all receive this record.
    data->SetUpSkillStat(stat, value);
  }
  const auto targeting = _skill->GetTargetingStrategy();
  if (!targeting) throw Failure("the skill " + _skill->skillId + " has no targeting");
  // The record lives in the callback until the targeting is done with it.
  targeting->StartTargeting(data, [self = Ref<SpawnEnemiesOnDie>(this), data] {
    // The component can be gone by the time the targeting answers, and then the cast ends here.
    if (self) self->TargetAquired(data);
  });
}

void SpawnEnemiesOnDie::TargetAquired(std::shared_ptr<SkillData> skillData) {
  CustomDebug::Log("{} has its targets", _skill->skillId);
  for (const auto& filter : _skill->GetFilterStrategies()) {
    // Each filter works on what the one before it left, so their order can matter.
    skillData->SetTargets(filter->Filter(*skillData, skillData->GetTargetSequence()));
    CustomDebug::Log("{} filtered its targets", _skill->skillId);
  }
  for (const auto& effect : _skill->GetEffectStrategies()) {
    effect->StartEffect(skillData, [] {});
    CustomDebug::Log("{} started an effect", _skill->skillId);
  }
}

}  // namespace keepward
