#pragma once

#include "abilities/data/RelicSO.h"

namespace keepward {

/// The catalogue of skill upgrades, which are relics flagged as such.
class SkillUpgradesListSO final : public Definition {
 public:
  /// The first with that id, or none.
  Ref<RelicSO> GetRelicSOById(std::string_view relicId) const;
  Ref<RelicSO> GetSkillUpgrade(std::string_view relicId) const { return GetRelicSOById(relicId); }
  const std::vector<Ref<RelicSO>>& GetAllSkillUpgradesList() const { return skillUpgradesList; }
  /// Sorted in place by the skill each belongs to, as the book shows them.
  const std::vector<Ref<RelicSO>>& GetAllSkillUpgradesListSorted();

  std::vector<Ref<RelicSO>> skillUpgradesList;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(SkillUpgradesListSO, skillUpgradesList)
};

}  // namespace keepward
