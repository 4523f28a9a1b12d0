#include "abilities/data/SkillSO.h"

#include "core/master_data/DataContainer.h"
#include "engine/content/LocalizationTables.h"

namespace keepward {

const SkillsDB* SkillSO::Row() const {
  if (!skillDB) skillDB = LastRow(DataContainer::Get().skillsData, &SkillsDB::SkillId, skillId);
  return skillDB;
}

float SkillSO::GetSkillBaseStatValue(SkillStat stat) const {
  const SkillsDB* row = Row();
  if (!row) return 0;
  switch (stat) {
    case SkillStat::Cooldown:
      return row->Cooldown;
    case SkillStat::Duration:
      return row->Duration;
    case SkillStat::Range:
      return row->Range;
    case SkillStat::NUnits:
      return static_cast<float>(row->NUnits);
    case SkillStat::StatMultiplier:
      return row->StatMultiplier;
    case SkillStat::Size:
      return row->Size;
  }
  return 0;
}

std::string SkillSO::GetDescriptionLichKing() const {
  return LocalizationTables::Get("Descriptions", "LichSkillId." + skillId);
}

}  // namespace keepward
