#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

class RelicsCollection;
class SkillSO;
class SkillsStore;

/// The choice of a new skill for the hero, after the first wave of the early maps. It offers the
/// hero skills that he lacks, a little more often those that suit the relics he owns; of the
/// skills shown and not taken, one goes to the rival hero who waits on map 3.
class ChooseSkillUI : public ChooseUI {
 public:
  /// How strongly the draw favours the skill, from the hero's relics: 1 unless one of them suits
  /// it.
  float GetSkillWeight(const SkillSO& skill) const;

 protected:
  void Awake() override;
  void AddExtraInfoOption(const Ref<SceneObject>& card, const Ref<IDisplayable>& option) override;
  Offers DrawOptions(const Offers& candidates, int n, bool isOverride) override;
  bool IsValidOption(const Ref<IDisplayable>& option) override;
  void ChooseOption(const Ref<IDisplayable>& option) override;

 private:
  /// The hero skills of the catalogue, which are also the pool.
  std::vector<Ref<SkillSO>> skillsList;
  Ref<SkillsStore> skillsStore;
  Ref<RelicsCollection> relicsCollection;
  /// The skills of the cards shown.
  std::vector<Ref<SkillSO>> _drawnSkills;
};

}  // namespace keepward
