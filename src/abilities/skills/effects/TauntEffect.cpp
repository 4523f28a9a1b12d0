/*
 * Taunts in repeated passes rather than once. A coroutine, hosted by the caster's attacker, counts
 * the skill's `Duration` down in steps and calls ApplyStatusEffectInArea at each step with the
 * time left, which becomes the length of any taunt given in that pass.
 */
#include "abilities/skills/effects/TauntEffect.h"

#include "abilities/skills/effects/EffectUtils.h"
#include "core/combat/ITargetable.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/physics/Collider.h"

namespace keepward {

void TauntEffect::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const SkillData& record = *data;
  EffectUtils::StartOnAttacker(record, Taunt(std::move(data), std::move(finished)));
}

Routine TauntEffect::Taunt(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  float remaining = data->GetSkillStat(SkillStat::Duration);
  // With a `Duration` of 1.2 and steps of 0.5, the passes give taunts of 1.2, 0.7 and 0.2 s, and
  // the loop ends at -0.3. A cancel is noticed only when the current wait is over.
  while (remaining > 0 && !data->IsCancelled()) {
    ApplyStatusEffectInArea(*data, remaining);
    co_await Seconds(lookForTauntsTimeMax);
    remaining -= lookForTauntsTimeMax;
  }
  FinishEffect(finished);
  CustomDebug::Log("Taunt of {} over, {} s left", data->GetUser()->Name(), remaining);
}

void TauntEffect::ApplyStatusEffectInArea(const SkillData& data, float remaining) {
  const Ref<ITargeter> targeter = data.GetTargeter();
  const Ref<ITargetable> caster = EffectUtils::CasterTarget(data);
  if (!targeter || !caster) {
    CustomDebug::LogBug("{} cannot taunt: it is no attacker with a target surface",
                        data.GetUser()->Name());
    return;
  }
  // Radius and centre are worked out again in each pass, not kept from the start of the cast.
  const float radius = EffectUtils::GetRangeRadius(data);
  const Vec2 centre = EffectUtils::GetTargeterOriginPos(data, effectPosition);
  for (const Ref<Collider>& collider : UtilsClass::OverlapCircleAllScaledSorted(centre, radius)) {
    if (!collider || !collider->IsTrigger()) continue;
    const Ref<ITargetable> unit = collider->GetComponent<ITargetable>();
    if (!unit || !unit->IsTauntableBy(*targeter) || unit->IsDead()) continue;
    CustomDebug::Log("{} taunts {}", data.GetUser()->Name(), collider->GetObject()->Name());
    if (!unit->IsTaunted()) unit->OnTaunted(caster, remaining, radius);
  }
}

}  // namespace keepward
