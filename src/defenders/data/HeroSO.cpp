/*
 * Answers a hero's base stats from two tables built together on first use: one by level and stat
 * from the shared rows, one from the hero's own bonus fields. `OnLoaded` must run first, since it
 * lists the stats that the second table copies. Columns and fields are matched to stats by name,
 * so renaming one side alone breaks the link.
 */
#include "defenders/data/HeroSO.h"

#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"

namespace keepward {

void HeroSO::OnLoaded() {
  fixStatsList = {Stat::ExpBonus, Stat::ResourcesBonus, Stat::GoldBonus, Stat::RerollDiscount,
                  Stat::ShopDiscount};
  isDataRetrieved = false;
}

void HeroSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  RetrieveDBLevelData();
  RetrieveDBFixData();
  isDataRetrieved = true;
}

void HeroSO::RetrieveDBLevelData() const {
  heroLevelsDict.clear();
  for (const HeroLevels& row : DataContainer::Get().heroesData) {
    if (row.HeroId != _uniqueHeroId) continue;
    std::map<Stat, float> stats;
    for (const Stat stat : EnumValues<Stat>()) {
      // The columns bear the names of the stats they give; the other stats have none.
      if (const auto value = UtilsClass::TryGetFieldValue<float>(row, EnumName(stat))) {
        stats[stat] = *value;
      }
    }
    // Comes after the column loop to overwrite its values. A row with 100 HP gives 60, then a
    // regeneration of 60 / 5 - 2 = 10.
    if (_hero == Hero::Archer) {
      stats[Stat::HP] = 0.6f * row.HP;
      stats[Stat::HealthRegenPerSec] = stats[Stat::HP] / 5 - 2;
    }
    heroLevelsDict[row.Level] = std::move(stats);
  }
}

void HeroSO::RetrieveDBFixData() const {
  heroFixDict.clear();
  for (const Stat stat : fixStatsList) {
    heroFixDict[stat] = UtilsClass::GetFieldValue<float>(*this, EnumName(stat));
  }
}

float HeroSO::GetBaseStat(Stat stat, int level) const {
  RetrieveDBData();
  // The hero's own bonuses win over a column of the same name and ignore the level.
  if (const auto fixed = heroFixDict.find(stat); fixed != heroFixDict.end()) return fixed->second;
  if (heroLevelsDict.empty()) return 0;
  auto found = heroLevelsDict.find(level);
  if (found == heroLevelsDict.end()) {
    CustomDebug::Log("No Data for Lvl {0}. Returning max Level.", level);
    // The map is sorted by level, so its last entry is the highest. With levels 1 to 10, both 12
    // and 0 get level 10.
    found = std::prev(heroLevelsDict.end());
  }
  const auto value = found->second.find(stat);
  return value == found->second.end() ? 0 : value->second;
}

int HeroSO::GetBaseStatNLevels(Stat) const {
  RetrieveDBData();
  return static_cast<int>(heroLevelsDict.size());
}

}  // namespace keepward
