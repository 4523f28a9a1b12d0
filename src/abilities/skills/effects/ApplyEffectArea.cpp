/*
 * Runs an area effect as a routine that makes a pass, waits one period and repeats until the
 * duration is used up. Each pass queries the circle anew, sorts the units by `IsValidTarget` and
 * hands the accepted ones to the virtual `ApplyEffect`, where the subclasses give a stat bonus or
 * cleanse. The flags and the period belong to the shared effect, while duration, size and strength
 * come from the cast's record.
 */
#include "abilities/skills/effects/ApplyEffectArea.h"

#include <algorithm>

#include "abilities/skills/effects/EffectUtils.h"
#include "abilities/status/StatusEffectHandler.h"
#include "core/combat/ITargetable.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/physics/Collider.h"

namespace keepward {

void ApplyEffectArea::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  // Taken before `data` is moved: the order in which call arguments are evaluated is not fixed, so
  // `*data` written inside the call could read an emptied pointer.
  const SkillData& record = *data;
  EffectUtils::StartOnAttacker(record, ApplyInArea(std::move(data), std::move(finished)));
}

Routine ApplyEffectArea::ApplyInArea(std::shared_ptr<SkillData> data,
                                     std::function<void()> finished) {
  float remaining = data->GetSkillStat(SkillStat::Duration);
  // With a duration of 1.2 and a period of 0.5, passes run with 1.2, 0.7 and 0.2 s remaining, and
  // the report comes after the third wait, with -0.3 left. A duration of 0 makes no pass and goes
  // straight to the report. A cancellation is noticed after the current wait.
  while (remaining > 0 && !data->IsCancelled()) {
    ApplyStatInArea(*data, remaining);
    co_await Seconds(_lookForTargetsTimeMax);
    remaining -= _lookForTargetsTimeMax;
  }
  CustomDebug::Log("Area effect of {} over, {} s left", AssetName(), remaining);
  FinishEffect(finished);
}

void ApplyEffectArea::ApplyStatInArea(const SkillData& data, float remaining) {
  // Radius, strength and centre are read again on each pass, so the circle follows a moving
  // caster.
  const float radius = EffectUtils::GetRangeRadius(data);
  const float value = data.GetSkillStat(SkillStat::StatMultiplier);
  const Vec2 centre = EffectUtils::GetTargeterOriginPos(data, effectPosition);
  const Ref<ITargetable> caster = EffectUtils::CasterTarget(data);
  const Ref<ITargeter> targeter = data.GetTargeter();
  // The last pass is cut to what is left, so that its gift does not outlast the duration: 0.2 s in
  // the example of 1.2 s.
  const float time = std::min(remaining, _lookForTargetsTimeMax);
  // A copy of its own: what a pass sets off may run other queries.
  for (const Ref<Collider>& collider : UtilsClass::OverlapCircleAllScaledSorted(centre, radius)) {
    if (!collider || !collider->IsTrigger()) continue;
    const Ref<ITargetable> unit = collider->GetComponent<ITargetable>();
    if (!IsValidTarget(caster, unit, targeter.Get())) continue;
    CustomDebug::Log("{} reaches {} for {} s", AssetName(), collider->GetObject()->Name(), time);
    ApplyEffect(value, time, collider);
  }
}

bool ApplyEffectArea::IsValidTarget(Ref<ITargetable> targeterTarget, Ref<ITargetable> target,
                                    const ITargeter* /*targeter*/) const {
  if (!target || target->IsDead()) return false;
  // This must come before the ally test, for the caster is on its own side: with `_selfTarget` off
  // and `_allyTarget` on, it would otherwise be accepted.
  if (targeterTarget && target.Get() == targeterTarget.Get()) return _selfTarget;
  return IsAlly(targeterTarget, target) ? _allyTarget : _enemyTarget;
}

bool ApplyEffectArea::IsAlly(const Ref<ITargetable>& targeterTarget,
                             const Ref<ITargetable>& target) {
  // Without a caster's target there is no side to compare, so `IsValidTarget` then goes by
  // `_enemyTarget` for everyone.
  if (!targeterTarget || !target) return false;
  return targeterTarget->IsEnemy() == target->IsEnemy();
}

void ApplyStatArea::ApplyEffect(float totalEffectValue, float time, Ref<Collider> unit) {
  const Ref<TemporaryStatModifiers> modifiers = unit->GetComponent<TemporaryStatModifiers>();
  if (!modifiers) {
    CustomDebug::LogBug("{} has no TemporaryStatModifiers for {}", unit->GetObject()->Name(),
                        AssetName());
    return;
  }
  modifiers->AddTimedMod(_stat, totalEffectValue, time, true);
}

void RemoveSEArea::ApplyEffect(float /*totalEffectValue*/, float /*time*/, Ref<Collider> unit) {
  const Ref<StatusEffectHandler> handler = unit->GetComponent<StatusEffectHandler>();
  if (!handler) {
    CustomDebug::LogBug("{} has no StatusEffectHandler for {}", unit->GetObject()->Name(),
                        AssetName());
    return;
  }
  // Strength and time play no part here; a status effect caught between two passes is removed by
  // the next one.
  handler->RemoveAllSE();
}

}  // namespace keepward
