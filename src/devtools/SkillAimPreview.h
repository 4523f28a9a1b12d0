#pragma once

#include <vector>

#include "abilities/data/SkillSO.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Placed in a scene by hand to look at a skill being aimed: it gives the hero the skills, rests
/// the pointer at `aimAt` from his feet, and starts aiming the skill of `slot`.
class SkillAimPreview final : public Component {
 public:
  std::vector<Ref<SkillSO>> skills;
  int slot = 1;
  Vec2 aimAt{3, 0};

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(SkillAimPreview, skills, slot, aimAt)
};

}  // namespace keepward
