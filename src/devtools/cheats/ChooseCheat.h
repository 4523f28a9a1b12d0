#pragma once

#include <optional>
#include <vector>

#include "battle_ui/ChooseUI.h"

namespace keepward {

class ChooseRelicUI;
class ChooseSkillUI;
class ChooseSkillUpgradeUI;
class ChooseTraitUI;
class ChooseWaveRewardUI;
class RelicSO;
class SkillSO;
class TraitSO;

/// A developer's way into every card screen: under `--developer`, J opens the relic choice, O the
/// skill choice, U the skill-upgrade choice, V the trait choice and 9 the wave-reward choice. With
/// `_overrideDisplayablesList` the first four offer the listed items; otherwise each screen draws
/// its own. Without `--developer` the cheat switches its object off.
class ChooseCheat final : public Component {
 public:
  bool _overrideDisplayablesList = false;
  std::vector<Ref<RelicSO>> _listRelics;
  std::vector<Ref<SkillSO>> _listSkills;
  /// Skill upgrades are relics.
  std::vector<Ref<RelicSO>> _listSkillUpgrades;
  std::vector<Ref<TraitSO>> _listTraits;

 private:
  void Awake() override;
  void Update() override;

  Ref<ChooseRelicUI> chooseRelicUI;
  Ref<ChooseSkillUI> chooseSkillUI;
  Ref<ChooseSkillUpgradeUI> chooseSkillUpgradeUI;
  Ref<ChooseTraitUI> chooseTraitUI;
  Ref<ChooseWaveRewardUI> chooseWaveRewardUI;
  std::optional<ChooseUI::Offers> relicOptions;
  std::optional<ChooseUI::Offers> skillOptions;
  std::optional<ChooseUI::Offers> skillUpgradeOptions;
  std::optional<ChooseUI::Offers> traitOptions;

  DESIGNER_FIELDS(ChooseCheat, _overrideDisplayablesList, _listRelics, _listSkills,
                  _listSkillUpgrades, _listTraits)
};

}  // namespace keepward
