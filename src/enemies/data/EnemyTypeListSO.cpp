#include "enemies/data/EnemyTypeListSO.h"

#include "core/util/CustomDebug.h"
#include "defenders/HeroClassManager.h"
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
}

void EnemyTypeListSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  enemyDifficultyDict.clear();
  enemyIdSODict.clear();
  for (const auto& type : enemySOlist) {
    enemyDifficultyDict[type] = type->GetBaseStat(Stat::ExpProvided);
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
  const auto goblin = enemyIdSODict.find("Goblin");
  return goblin == enemyIdSODict.end() ? nullptr : goblin->second;
}

Ref<EnemyTypeSO> EnemyTypeListSO::GetMapBoss(int mapN) const {
  RetrieveDBData();
  std::vector<Ref<EnemyTypeSO>> bosses;
  for (const auto& type : enemySOlist) {
    if (type->IsBoss() && type->GetMapFrom() == mapN) bosses.push_back(type);
  }
  if (bosses.size() == 1) return bosses.front();

  Hero hero = Hero::Warrior;
  if (const auto player = FindWithTag("Player")) {
    if (const auto heroClass = player->GetComponent<HeroClassManager>()) hero = heroClass->hero;
  }
  return GetEnemyTypeSOById(hero == Hero::Warrior ? "DarkHeroArcher" : "DarkHeroWarrior");
}

std::vector<Ref<EnemyTypeSO>> EnemyTypeListSO::GetElitesPool() const {
  std::vector<Ref<EnemyTypeSO>> elites;
  for (const auto& type : enemySOlist) {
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
