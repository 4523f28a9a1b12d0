#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;

/// The skills that the hero owns.
/// TODO: obtain them, cast them from their slots and save them.
class SkillsStore final : public Component {
 public:
  std::vector<Ref<SkillSO>> skillsOwned;
};

}  // namespace keepward
