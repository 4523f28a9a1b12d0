#pragma once

#include <unordered_map>

#include "abilities/data/SkillSO.h"

namespace keepward {

/// The catalogue of every skill, by id; the skill choice offers its hero skills.
class SkillsListSO final : public Definition {
 public:
  /// None, with a log line, for an unknown id.
  Ref<SkillSO> GetSkillSOFromId(std::string_view skillId) const;
  /// Those that the hero may be offered, in catalogue order.
  std::vector<Ref<SkillSO>> GetHeroSkills() const;

  std::vector<Ref<SkillSO>> list;

 private:
  void OnLoaded() override { isDataRetrieved = false; }
  void CheckContent() const override;

  mutable bool isDataRetrieved = false;
  mutable std::unordered_map<std::string, Ref<SkillSO>> skillsDict;

  DESIGNER_FIELDS(SkillsListSO, list)
};

}  // namespace keepward
