#pragma once

#include <vector>

#include "core/contracts/ISaveableId.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;

/// A caster's running skill cooldowns, counted down in game time every frame, so that they stop
/// while the game is paused. The hero and every enemy that casts carry one. Cooldowns are not
/// saved.
class SkillCooldownStore final : public Component, public ISaveableId {
 public:
  struct OnCooldownCompletedArgs {
    Ref<SkillSO> skill;
  };

  /// Replaces a running cooldown of the skill.
  void StartCooldown(const Ref<SkillSO>& skill, float seconds);
  /// 0 when none runs.
  float GetTimeRemaining(const Ref<SkillSO>& skill) const;
  /// The time left over the whole cooldown; 0 for no skill, none running, or one of no length.
  float GetFractionRemaining(const Ref<SkillSO>& skill) const;
  /// Ends a running cooldown at once, without `OnCooldownCompleted`.
  void ResetCooldown(const Ref<SkillSO>& skill) { cooldowns.erase(skill); }
  /// Shortens a running cooldown; it ends in the next frame if nothing is left.
  void ReduceCooldown(const Ref<SkillSO>& skill, float seconds);
  void ReduceAllCooldowns(float seconds);

  void SaveState(const std::string&) override {}
  void LoadState(const std::string&) override {}

  /// A cooldown ran out. A listener may start the skill's next one at once.
  Event<const OnCooldownCompletedArgs&> OnCooldownCompleted;

 private:
  struct Cooldown {
    float timeLeft = 0;
    float duration = 0;
  };

  void Update() override;

  OrderedMap<Ref<SkillSO>, Cooldown> cooldowns;
  /// The skills counted down in this frame, kept to spare an allocation each frame.
  std::vector<Ref<SkillSO>> _tempSkillKeys;
};

}  // namespace keepward
