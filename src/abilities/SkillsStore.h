#pragma once

#include "abilities/SkillManager.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;

/// The skills that the hero owns.
/// TODO: obtain them, cast them from their slots and save them.
class SkillsStore final : public Component {
 public:
  /// Whether a skill is being aimed, which turns accept and cancel into its confirm and cancel.
  /// TODO: ask each slot in turn; until slots cast, whatever aims sets `isCasting`.
  bool IsCasting() const { return isCasting; }
  /// Casts the skill of that slot, 1 or 2, for the caster. TODO: the slots and their casts.
  void Use(int /*skillSlot*/, Ref<SceneObject> /*caster*/) {}
  /// Gives up the skill being aimed. TODO: the slots and their casts.
  void CancelSkillCast() {}
  /// Lets every skill being aimed go off. TODO: the slots and their casts.
  void UseAllCastingSkills(Ref<SceneObject> /*caster*/) {}

  /// The manager of a slot from 1 on; none for a slot that the hero lacks.
  Ref<SkillManager> GetSkillManager(int slot) const {
    const auto index = static_cast<size_t>(slot - 1);
    return slot >= 1 && index < skillManagers.size() ? skillManagers[index] : nullptr;
  }

  std::vector<Ref<SkillSO>> skillsOwned;
  bool isCasting = false;
  /// One for each slot, in order.
  std::vector<Ref<SkillManager>> skillManagers;

 private:
  DESIGNER_FIELDS(SkillsStore, skillManagers)
};

}  // namespace keepward
