/*
 * Checks the enemy catalogue against the EnemyDB rows and answers lookups by id, by map and by
 * difficulty. The two dictionaries are filled together on first use by RetrieveDBData, which the
 * lookups call before reading them. Boss selection and the id fallback depend on particular ids
 * being listed, which is what CheckContent enforces.
 */
#include "enemies/data/EnemyTypeListSO.h"

#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "defenders/hero/HeroClassManager.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"

namespace keepward {

void EnemyTypeListSO::CheckContent() const {
  std::vector<std::string_view> ids;
  for (const auto& type : enemySOlist) {
    if (std::ranges::count(ids, type->enemyId)) {
      throw Failure("the enemy id '" + type->enemyId + "' is listed twice");
    }
    ids.push_back(type->enemyId);
  }
  // Every unknown id falls back on it.
  if (!std::ranges::count(ids, "Goblin")) throw Failure("the catalogue has no 'Goblin'");
  if (!std::ranges::count(ids, "RichGoblin")) throw Failure("the catalogue has no 'RichGoblin'");

  // The rival of the hero is the boss of the third map, which therefore has no boss of its own,
  // and the last map has exactly one.
  const auto& rows = DataContainer::Get().enemiesData;
  for (const std::string_view rival : {"DarkHeroArcher", "DarkHeroWarrior"}) {
    if (!std::ranges::count(ids, rival))
      throw Failure(fmt::format("the catalogue has no '{}'", rival));
    // A rival without a row passes here; a row that exists must agree with the rule.
    const EnemyDB* row = FirstRow(rows, &EnemyDB::EnemyId, std::string(rival));
    if (row && !(row->IsBoss && row->MapFrom == 3)) {
      throw ContentError(row->definedAt,
                         fmt::format("EnemyDB {}: the rival must be a boss with MapFrom 3", rival));
    }
  }
  const EnemyDB* lastBoss = nullptr;
  for (const auto& type : enemySOlist) {
    const EnemyDB* row = FirstRow(rows, &EnemyDB::EnemyId, type->enemyId);
    // Kinds without a row are skipped, so this loop looks solely for bosses of map 5 and stops at
    // a second one.
    if (!row || !row->IsBoss || row->MapFrom != 5) continue;
    if (lastBoss) {
      throw ContentError(row->definedAt,
                         fmt::format("EnemyDB {}: {} is already the boss with MapFrom 5",
                                     row->EnemyId, lastBoss->EnemyId));
    }
    lastBoss = row;
  }
  if (!lastBoss) throw Failure("no enemy of the catalogue is a boss with MapFrom 5");
}

void EnemyTypeListSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  enemyDifficultyDict.clear();
  enemyIdSODict.clear();
  for (const auto& type : enemySOlist) {
    // This goes through GetBaseStat, so a non-zero special stat on ExpProvided replaces the
    // column's value here, unlike in EnemyDifficulty(), which reads the raw column.
    enemyDifficultyDict[type] = type->GetBaseStat(Stat::ExpProvided);
    // emplace keeps the first entry if an id occurs twice.
    enemyIdSODict.emplace(type->enemyId, type);
  }
  isDataRetrieved = true;
}

Ref<EnemyTypeSO> EnemyTypeListSO::GetEnemyTypeSOById(std::string_view enemyId) const {
  RetrieveDBData();
  if (const auto found = enemyIdSODict.find(std::string(enemyId)); found != enemyIdSODict.end()) {
    return found->second;
  }
  CustomDebug::Log("EnemyTypeSO with id {} not found in the database", enemyId);
  // Looked up with find rather than by calling this method again, which would recurse without end
  // if Goblin itself were not listed. In that case the result is null.
  const auto goblin = enemyIdSODict.find("Goblin");
  return goblin == enemyIdSODict.end() ? nullptr : goblin->second;
}

Ref<EnemyTypeSO> EnemyTypeListSO::GetMapBoss(int mapN) const {
  RetrieveDBData();
  std::vector<Ref<EnemyTypeSO>> bosses;
  for (const auto& type : enemySOlist) {
    if (type->IsBoss() && type->GetMapFrom() == mapN) bosses.push_back(type);
  }
  // Both no boss and several bosses lead on to the rival. If both rivals are listed as bosses of
  // map 3, the list holds two entries, and the hero's class decides between them.
  if (bosses.size() == 1) return bosses.front();

  // Warrior also stands when there is no player or it has no HeroClassManager, which gives
  // DarkHeroArcher.
  Hero hero = Hero::Warrior;
  if (const auto player = FindWithTag("Player")) {
    if (const auto heroClass = player->GetComponent<HeroClassManager>())
      hero = heroClass->GetHero();
  }
  // The rival is of the opposite class: a Warrior meets the archer, any other hero the warrior.
  return GetEnemyTypeSOById(hero == Hero::Warrior ? "DarkHeroArcher" : "DarkHeroWarrior");
}

std::vector<Ref<EnemyTypeSO>> EnemyTypeListSO::GetElitesPool() const {
  std::vector<Ref<EnemyTypeSO>> elites;
  for (const auto& type : enemySOlist) {
    // A substring match, so variants with a prefix or suffix around this name count as elites too.
    if (type->enemyId.find("SkeletonKnight") != std::string::npos) elites.push_back(type);
  }
  return elites;
}

const OrderedMap<Ref<EnemyTypeSO>, float>& EnemyTypeListSO::GetEnemyDifficultyDictionary() const {
  RetrieveDBData();
  return enemyDifficultyDict;
}

void EnemyTypeListSO::GetEnemiesSummary() const {
  CustomDebug::Log("Enemies Summary:");
  for (const auto& type : enemySOlist) type->GetEnemySummary();
}

}  // namespace keepward
