/*
 * Hands enemy units out by kind and takes them back into one queue per kind, so that a returned
 * unit can serve a later spawn. `GetEnemy` takes the front of a queue or makes a unit;
 * `ReturnEnemyToPool` parks a unit and puts it at the back. `enemyPools` holds waiting units only,
 * so `SaveState` finds the active ones among the pool object's children. `LoadStateStart` makes
 * the saved units again without touching the queues, and they join one when they are returned.
 */
#include "enemies/EnemyPoolManager.h"

#include "core/contracts/ISaveableId.h"
#include "core/util/CustomDebug.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/EnemyTarget.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

constexpr std::string_view kActiveEnemies = "activeEnemies";

// Calls one member function, to save or to load, on each `ISaveableId` part of the unit. All parts
// of one unit share an id, such as "enemy3" for `n` = 3, so loading must number the units as
// saving did.
void ForEachSaveablePart(SceneObject& unit, int n, void (ISaveableId::*call)(const std::string&)) {
  const std::string id = fmt::format("enemy{}", n);
  for (const auto& part : unit.GetComponents<ISaveableId>()) ((*part).*call)(id);
}

// Gives an empty list when the run, its chosen map or the map's plan is missing, so callers need
// no null checks.
std::vector<Ref<EnemyTypeSO>> LevelEnemyTypes() {
  const auto run = RunManager::Instance;
  const auto map = run ? run->GetChosenMap() : nullptr;
  const auto plan = map ? map->GetComponent<EnemyMapSelector>() : nullptr;
  return plan ? plan->GetEnemyTypesMap() : std::vector<Ref<EnemyTypeSO>>();
}

}  // namespace

void EnemyPoolManager::Awake() {
  Instance = this;
  enemyPools.clear();
}

Ref<EnemyAI> EnemyPoolManager::GetEnemy(Vec2 position, Ref<EnemyTypeSO> enemyType,
                                        const std::vector<Vec2>& waypoints, Vec2 offset) {
  Ref<EnemyAI> enemy;
  auto pool = enemyPools.find(enemyType);
  if (pool == enemyPools.end()) {
    CustomDebug::Log("The first {} of the level is made", enemyType->enemyId);
    enemy = InstantiateNewEnemy(enemyType);
    // Indexing alone creates an empty queue. From now on the kind counts as known, and
    // `InitializePoolsForLevel` skips it.
    enemyPools[enemyType];
  } else if (!pool->second.empty()) {
    enemy = pool->second.front();
    pool->second.pop_front();
    enemy->GetObject()->SetActive(true);
  } else {
    CustomDebug::Log("No {} is waiting, so one is made", enemyType->enemyId);
    enemy = InstantiateNewEnemy(enemyType);
  }
  // A reused unit still stands at the parking place, so it needs its position and path set again
  // just as a new one does.
  enemy->InitializeEnemy(position, waypoints, offset);
  return enemy;
}

Ref<EnemyAI> EnemyPoolManager::InstantiateNewEnemy(Ref<EnemyTypeSO> enemyType) {
  const auto made = Instantiate(enemyType->enemyTemplate, poolParkingLocation, GetObject());
  made->SetPosition(poolParkingLocation);
  return made->GetComponent<EnemyAI>();
}

void EnemyPoolManager::Park(EnemyAI& enemy) const {
  enemy.GetObject()->SetActive(false);
  enemy.GetObject()->SetPosition(poolParkingLocation);
}

void EnemyPoolManager::ReturnEnemyToPool(Ref<EnemyAI> enemy, Ref<EnemyTypeSO> enemyType) {
  // Creates the queue if the kind has none yet, so a restored unit can be returned although
  // `GetEnemy` never made one of its kind.
  auto& queue = enemyPools[enemyType];
  // A unit that is already waiting must not be handed out twice.
  if (std::ranges::count(queue, enemy)) return;
  Park(*enemy);
  queue.push_back(enemy);
}

void EnemyPoolManager::AddToPool(Ref<EnemyTypeSO> enemyType, Ref<EnemyAI> enemy) {
  ReturnEnemyToPool(enemy, enemyType);
}

int EnemyPoolManager::GetCurrentPoolSize(Ref<EnemyTypeSO> enemyType) const {
  const auto pool = enemyPools.find(enemyType);
  return pool == enemyPools.end() ? 0 : static_cast<int>(pool->second.size());
}

void EnemyPoolManager::SaveState() {
  std::vector<std::pair<std::string, Vec2>> activeEnemies;
  for (const auto& child : Owner().Children()) {
    if (!child->IsActiveSelf()) continue;
    const auto target = child->GetComponent<EnemyTarget>();
    const auto enemy = child->GetComponent<EnemyAI>();
    // Units in their death clip, or taken out in this frame, are not saved.
    if (!enemy || (target && target->IsDead())) continue;
    activeEnemies.emplace_back(enemy->GetEnemyType()->enemyId, child->Position());
    // The unit is already in the list, so the first one saved gets number 1. Children that were
    // skipped use up no number.
    ForEachSaveablePart(*child, static_cast<int>(activeEnemies.size()), &ISaveableId::SaveState);
  }
  SaveStore::Save(kActiveEnemies, activeEnemies);
}

void EnemyPoolManager::LoadStateStart() {
  const auto& catalogue = *Content().Catalogue<EnemyTypeListSO>();
  const auto activeEnemies =
      SaveStore::Load(kActiveEnemies, std::vector<std::pair<std::string, Vec2>>());
  int n = 0;
  for (const auto& [enemyId, position] : activeEnemies) {
    const auto enemy = InstantiateNewEnemy(catalogue.GetEnemyTypeSOById(enemyId));
    enemy->GetObject()->SetPosition(position);
    enemy->GetObject()->SetActive(true);
    // Counts from 1 in the saved order, which gives each unit the number it was saved under.
    ForEachSaveablePart(*enemy->GetObject(), ++n, &ISaveableId::LoadState);
  }
}

int EnemyPoolManager::CalculateTotalInitializationSteps() const {
  return static_cast<int>(LevelEnemyTypes().size());
}

Routine EnemyPoolManager::InitializeScene() {
  CustomDebug::Log("The level meets {} kinds of enemy", LevelEnemyTypes().size());
  co_await NextFrame();
}

Routine EnemyPoolManager::InitializePoolsForLevel(std::vector<Ref<EnemyTypeSO>> types) {
  for (const auto& type : types) {
    if (enemyPools.contains(type)) continue;
    auto& queue = enemyPools[type];
    for (int i = 0; i < type->GetEnemyInitialPoolSize(); ++i) {
      const auto enemy = InstantiateNewEnemy(type);
      Park(*enemy);
      queue.push_back(enemy);
    }
    // `queue` is bound anew for each kind and not used after this wait, so changes to `enemyPools`
    // in the meantime do no harm to it.
    co_await NextFrame();
  }
}

}  // namespace keepward
