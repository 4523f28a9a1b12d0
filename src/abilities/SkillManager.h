#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;

/// One of the hero's skill slots: the skill in it and the beats of its use, which the HUD's slot
/// follows.
/// TODO: take the skill, aim and cast it, and refuse it while it cools down.
class SkillManager final : public Component {
 public:
  Ref<SkillSO> skill;

  /// The slot got its skill.
  Event<> OnSkillActivated;
  /// A use starts.
  Event<> OnSkillUsed;
  /// A use was refused, for the skill still cools down.
  Event<> OnSkillNotUsed;
  /// A use ended: its effects are done, or its aim was called off.
  Event<> OnSkillEffectFinished;
};

}  // namespace keepward
