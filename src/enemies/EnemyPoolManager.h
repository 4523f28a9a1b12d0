#pragma once

#include <deque>

#include "core/contracts/IInitializable.h"
#include "core/contracts/ISaveable.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class EnemyAI;
class EnemyTypeSO;

/// Keeps the level's enemy units. Each is made once from its kind's template and then reused:
/// handed out for a spawn, taken back when it dies or leaves, and made anew only when none of its
/// kind is waiting. Waiting units are children of the pool, switched off and parked off the map.
/// It also saves the living units and makes them again on a restore.
class EnemyPoolManager final : public Component, public ISaveable, public IInitializable {
 public:
  static inline Ref<EnemyPoolManager> Instance;

  /// A unit of that kind, switched on and set on its way.
  Ref<EnemyAI> GetEnemy(Vec2 position, Ref<EnemyTypeSO> enemyType,
                        const std::vector<Vec2>& waypoints, Vec2 offset);
  void ReturnEnemyToPool(Ref<EnemyAI> enemy, Ref<EnemyTypeSO> enemyType);
  /// For a unit that has just been made.
  void AddToPool(Ref<EnemyTypeSO> enemyType, Ref<EnemyAI> enemy);
  /// How many of that kind are waiting.
  int GetCurrentPoolSize(Ref<EnemyTypeSO> enemyType) const;
  /// A new unit of that kind at the parking place, as its template makes it.
  Ref<EnemyAI> InstantiateNewEnemy(Ref<EnemyTypeSO> enemyType);

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  Routine InitializeScene() override;
  int CalculateTotalInitializationSteps() const override;
  /// Fills a pool for each of the kinds, one kind a frame. Nothing starts it.
  Routine InitializePoolsForLevel(std::vector<Ref<EnemyTypeSO>> types);

  Vec2 GetPoolParkingLocation() const { return poolParkingLocation; }

 private:
  void Awake() override;
  void Park(EnemyAI& enemy) const;

  OrderedMap<Ref<EnemyTypeSO>, std::deque<Ref<EnemyAI>>> enemyPools;
  Vec2 poolParkingLocation{999, 999};

  DESIGNER_FIELDS(EnemyPoolManager, poolParkingLocation)
};

}  // namespace keepward
