/*
 * Answers the questions that effects ask about a cast's caster and runs their routines on it.
 * Positions and ranges are worked out from the record at the moment of the call, so a caller that
 * wants to follow the caster must ask again. `ScopeExit` covers the clean-up of routines that may
 * be cut off.
 */
#include "abilities/skills/effects/EffectUtils.h"

#include <cmath>
#include <exception>

#include "core/combat/AutoAttacker.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"

namespace keepward {

Vec2 EffectUtils::GetTargeterOriginPos(const SkillData& data, HitPosition position) {
  const Ref<SceneObject> user = data.GetUser();
  if (position == HitPosition::Self || position == HitPosition::Attack) {
    if (const Ref<ITargeter> targeter = data.GetTargeter()) return targeter->MyAttackPosition();
  } else if (const Ref<ITargetable> target = CasterTarget(data)) {
    return position == HitPosition::Ground ? target->GetGroundLocation() : target->GetLocation();
  }
  // Reached when the caster lacks the component that the position asks for; with no caster at all
  // the result is the world's origin.
  return user ? user->Position() : Vec2(0);
}

float EffectUtils::GetRangeDiameter(const SkillData& data) {
  float diameter = data.GetSkillStat(SkillStat::Size);
  const float extraRange = data.GetSkillMod(SkillMod::HeroExtraRange);
  const Ref<SceneObject> user = data.GetUser();
  const Ref<StatsSystem> stats = user ? user->GetComponent<StatsSystem>() : nullptr;
  // The share widens the diameter, not the radius: size 4, a share of 0.5 and an attack range of 3
  // give 4 + 1.5 = 5.5, hence a radius of 2.75.
  if (extraRange > 0 && stats) diameter += extraRange * stats->GetStat(Stat::AttackRangeRadius);
  return diameter;
}

float EffectUtils::GetRangeRadius(const SkillData& data) {
  const float radius = GetRangeDiameter(data) / 2;
  CustomDebug::Log("Area of {}: size {}, extra range {}, radius {}", data.GetUser()->Name(),
                   data.GetSkillStat(SkillStat::Size), data.GetSkillMod(SkillMod::HeroExtraRange),
                   radius);
  return radius;
}

Ref<ITargetable> EffectUtils::CasterTarget(const SkillData& data) {
  const Ref<SceneObject> user = data.GetUser();
  return user ? user->GetComponent<ITargetable>() : nullptr;
}

Ref<AutoAttacker> EffectUtils::CasterAttacker(const SkillData& data) {
  const Ref<SceneObject> user = data.GetUser();
  return user ? user->GetComponent<AutoAttacker>() : nullptr;
}

RoutineHandle EffectUtils::StartOnAttacker(const SkillData& data, Routine routine) {
  const Ref<AutoAttacker> attacker = CasterAttacker(data);
  if (attacker && attacker->GetObject()->IsActiveInHierarchy()) {
    return attacker->StartRoutine(std::move(routine));
  }
  // This also takes the case of an inactive caster, for which the record starts nothing and
  // returns an empty handle.
  return data.StartRoutine(std::move(routine));
}

float EffectUtils::GroundShortening(float degrees) {
  const float radians = degrees * kDegToRad;
  // Along the horizontal the sine is 0 and the factor 1; at 90 or -90 degrees it is 1 /
  // `yScaleFactor`; at 30 degrees it lies halfway between the two.
  return 1 - std::abs(std::sin(radians)) * (1 - 1 / UtilsClass::yScaleFactor);
}

ScopeExit::~ScopeExit() {
  try {
    Run();
  } catch (const std::exception& failure) {
    CustomDebug::LogBug("An effect could not tidy up after itself: {}", failure.what());
  }
}

Routine EffectUtils::WaitOut(std::shared_ptr<SkillData> data, float seconds) {
  // Checked once a frame, so a cancellation ends the wait by the next frame; 0 seconds or less
  // returns without waiting.
  while (seconds > 0 && !data->IsCancelled()) {
    co_await NextFrame();
    seconds -= Time::Delta();
  }
}

}  // namespace keepward
