#pragma once

#include <vector>

#include "abilities/SkillManager.h"
#include "core/contracts/ISaveable.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class EffectStrategy;
class SkillSO;
class SkillsListSO;

/// The skills that the hero owns, in the order obtained: the n-th sits in skill slot n, the n-th
/// `SkillManager` on the hero and his children. It casts by slot number for the keys, pads and
/// touch, says whether a skill is being aimed and confirms or calls it off, hands relics' extra
/// effects to the right slot, and saves the owned ids with the run.
class SkillsStore final : public Component, public ISaveable {
 public:
  /// Puts the skill in the next slot. Nothing when every slot is taken.
  void AddSkill(Ref<SkillSO> skill);
  /// Not owned yet, and a hero's skill.
  bool CanAddToCollection(const Ref<SkillSO>& skill) const;
  /// None for a slot that the hero lacks or that is still empty.
  Ref<SkillSO> GetSkill(int slot) const;
  /// Its slot number from 1, -1 when not owned.
  int GetSkillidx(const Ref<SkillSO>& skill) const;
  /// The manager of a slot from 1 on; none for a slot that the hero lacks.
  Ref<SkillManager> GetSkillManager(int slot) const;
  const std::vector<Ref<SkillSO>>& GetSkillsList() const { return skillsOwned; }

  /// Casts the skill of that slot with the player's quick-cast setting; false for a slot with no
  /// skill.
  bool Use(int slot, Ref<SceneObject> user);
  /// The same from a touch pad: with the hero as caster, and never quick.
  void ManualUse(int slot);
  /// Whether a skill is being aimed, which turns accept and cancel into its confirm and cancel.
  bool IsCasting() const;
  /// Lets every skill being aimed go off where it points.
  void UseAllCastingSkills(Ref<SceneObject> user);
  /// Gives up every skill being aimed.
  void CancelSkillCast();
  /// Gives the slot of that skill more effects; nothing when the skill is not owned.
  void AddExtraEffects(const std::string& skillId, const std::vector<Ref<EffectStrategy>>& effects);

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override {}

  /// A skill was put in its slot.
  Event<> OnSkillAdded;

  /// Element n-1 is the skill of slot n.
  std::vector<Ref<SkillSO>> skillsOwned;

 private:
  void Awake() override;
  void Start() override;
  void ReadQuickCast();

  /// Slot number from 1 to its slot.
  OrderedMap<int, Ref<SkillManager>> equippedSkills;
  bool quickCast = false;
  Ref<Component> settingsManager;
  Ref<SkillsListSO> skillsListSO;
};

}  // namespace keepward
