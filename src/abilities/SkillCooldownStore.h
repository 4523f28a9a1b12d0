#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;

/// The hero's running skill cooldowns.
/// TODO: start them as skills are cast, count them down and shorten them by SkillsCooldown.
class SkillCooldownStore final : public Component {
 public:
  struct Cooldown {
    float timeLeft = 0;
    float duration = 0;
  };

  /// The time left over the whole cooldown; 0 for no skill, or none running.
  float GetFractionRemaining(const Ref<SkillSO>& skill) const {
    if (!skill) return 0;
    const Cooldown cooldown = cooldowns.value_or(skill, Cooldown{});
    return cooldown.duration > 0 && cooldown.timeLeft > 0 ? cooldown.timeLeft / cooldown.duration
                                                          : 0;
  }

  OrderedMap<Ref<SkillSO>, Cooldown> cooldowns;
};

}  // namespace keepward
