/*
 * Keeps one timer for each skill and counts them down in `Update`. Starting, reducing and reading
 * work on the map alone; the end of a cooldown is found and reported in `Update`.
 */
#include "abilities/SkillCooldownStore.h"

#include "abilities/data/SkillSO.h"

namespace keepward {

void SkillCooldownStore::StartCooldown(const Ref<SkillSO>& skill, float seconds) {
  if (skill) cooldowns[skill] = {seconds, seconds};
}

float SkillCooldownStore::GetTimeRemaining(const Ref<SkillSO>& skill) const {
  return cooldowns.value_or(skill, Cooldown{}).timeLeft;
}

float SkillCooldownStore::GetFractionRemaining(const Ref<SkillSO>& skill) const {
  if (!skill) return 0;
  const auto found = cooldowns.find(skill);
  // A cooldown of no length has nothing left to show, rather than 0 over 0.
  if (found == cooldowns.end() || found->second.duration == 0) return 0;
  return found->second.timeLeft / found->second.duration;
}

void SkillCooldownStore::ReduceCooldown(const Ref<SkillSO>& skill, float seconds) {
  const auto found = cooldowns.find(skill);
  // May go below zero until the next `Update`: 3 seconds left less 5 gives -2, which then counts
  // as run out.
  if (found != cooldowns.end()) found->second.timeLeft -= seconds;
}

void SkillCooldownStore::ReduceAllCooldowns(float seconds) {
  for (auto& [skill, cooldown] : cooldowns) cooldown.timeLeft -= seconds;
}

void SkillCooldownStore::Update() {
  _tempSkillKeys.clear();
  // Listeners may start or reset cooldowns, so the loop walks a copy of the keys and looks each up
  // again.
  for (const auto& [skill, cooldown] : cooldowns) _tempSkillKeys.push_back(skill);
  const float elapsed = Time::Delta();
  for (const Ref<SkillSO>& skill : _tempSkillKeys) {
    const auto found = cooldowns.find(skill);
    if (found == cooldowns.end()) continue;
    const float left = found->second.timeLeft - elapsed;
    if (left > 0) {
      found->second.timeLeft = left;
      continue;
    }
    // Erased before the event: a listener may start the next cooldown, which erasing afterwards
    // would remove.
    cooldowns.erase(skill);
    OnCooldownCompleted.Raise({.skill = skill});
  }
}

}  // namespace keepward
