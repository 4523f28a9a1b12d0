/*
 * Builds two lists of timed modifiers for a cast, hands them to the caster's
 * TemporaryStatModifiers, and then stays alive only to notice a cancel. ForCast decides the
 * numbers, Modify applies them and counts down. The lists live in the coroutine, so that a cancel
 * takes off the same entries that were added.
 */
#include "abilities/skills/effects/StatModifier.h"

#include <algorithm>

#include "core/stats/UtilsStats.h"
#include "core/util/CustomDebug.h"

namespace keepward {

void StatModifier::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const SkillData& record = *data;
  record.StartRoutine(Modify(std::move(data), std::move(finished)));
}

std::vector<StatModifier::TimedStatModifier> StatModifier::ForCast(
    const std::vector<TimedStatModifier>& mods, const SkillData& data) const {
  if (keepSerialiseValues) return mods;
  const float multiplier = data.GetSkillStat(SkillStat::StatMultiplier);
  const float duration = data.GetSkillStat(SkillStat::Duration);
  std::vector<TimedStatModifier> cast;
  for (const TimedStatModifier& mod : mods) {
    // A multiplier of 0.3 gives +0.3 to a stat that is better high and -0.3 to one that is better
    // low. Only the stat of the asset's entry is used; its value and time are replaced.
    const float value = UtilsStats::IsPositiveStat(mod.stat) ? multiplier : -multiplier;
    cast.push_back({.timeRemaining = duration, .stat = mod.stat, .value = value});
  }
  return cast;
}

Routine StatModifier::Modify(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const std::vector<TimedStatModifier> additive = ForCast(timedAdditiveMods, *data);
  const std::vector<TimedStatModifier> percentage = ForCast(timedPercentageMods, *data);
  const Ref<TemporaryStatModifiers> modifiers =
      data->GetUser()->GetComponent<TemporaryStatModifiers>();
  if (!modifiers) {
    CustomDebug::LogBug("{} has no TemporaryStatModifiers for {}", data->GetUser()->Name(),
                        AssetName());
    FinishEffect(finished);
    co_return;
  }
  modifiers->AddTimedStatModifiers(additive, percentage);

  float remaining = data->GetSkillStat(SkillStat::Duration);
  if (keepSerialiseTimes) {
    // The longest entry counts: times of 2 and 5 give 5, and empty lists give 0, which ends the
    // effect at once.
    remaining = 0;
    for (const auto* list : {&additive, &percentage}) {
      for (const TimedStatModifier& mod : *list) remaining = std::max(remaining, mod.timeRemaining);
    }
  }
  while (remaining > 0 && !data->IsCancelled()) {
    co_await NextFrame();
    remaining -= Time::Delta();
  }
  // Time is left only after a cancel. Cancelled 2 s into 5, the cast passes on the remaining 3.
  if (remaining > 0 && modifiers) {
    CustomDebug::Log("{} cancelled with {} s left", AssetName(), remaining);
    modifiers->RemoveTimedMods(additive, percentage, remaining);
  }
  FinishEffect(finished);
}

}  // namespace keepward
