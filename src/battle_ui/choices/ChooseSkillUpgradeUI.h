#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

class RelicSO;
class RelicsCollection;
class SkillUpgradesCollection;
class StatsSystem;

/// The choice of an upgrade for one of the hero's skills, after the last wave of a map or from a
/// reward. Each card first picks a skill, each as likely however many upgrades it has, then one of
/// its upgrades; it shows the skill with the upgrade's badge and, for an upgrade of a number, that
/// number before and after.
class ChooseSkillUpgradeUI : public ChooseUI {
 protected:
  void Awake() override;
  void AddExtraInfoOption(const Ref<SceneObject>& card, const Ref<IDisplayable>& option) override;
  Offers DrawOptions(const Offers& candidates, int n, bool isOverride) override;
  bool IsValidOption(const Ref<IDisplayable>& option) override;
  std::string GetLevelText(const Ref<IDisplayable>& /*option*/) override { return {}; }

 private:
  /// "From" and "To" of an upgrade of a number; hides them for any other upgrade.
  void AddStatsComparison(const Ref<SceneObject>& card, const RelicSO& upgrade) const;

  /// Every skill upgrade of the catalogue, which is also the pool.
  std::vector<Ref<RelicSO>> skillUpgradesList;
  Ref<RelicsCollection> relicsCollection;
  Ref<StatsSystem> heroStats;
  Ref<SkillUpgradesCollection> skillUpgrades;
};

}  // namespace keepward
