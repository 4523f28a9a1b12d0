#pragma once

#include "abilities/SkillManager.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;

/// The skills that the hero owns.
/// TODO: obtain them, cast them from their slots and save them.
class SkillsStore final : public Component {
 public:
  /// The manager of a slot from 1 on; none for a slot that the hero lacks.
  Ref<SkillManager> GetSkillManager(int slot) const {
    const auto index = static_cast<size_t>(slot - 1);
    return slot >= 1 && index < skillManagers.size() ? skillManagers[index] : nullptr;
  }

  std::vector<Ref<SkillSO>> skillsOwned;
  /// One for each slot, in order.
  std::vector<Ref<SkillManager>> skillManagers;

 private:
  DESIGNER_FIELDS(SkillsStore, skillManagers)
};

}  // namespace keepward
