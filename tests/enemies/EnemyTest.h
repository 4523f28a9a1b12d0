#pragma once

#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/EnemyTarget.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "engine/content/ContentLibrary.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {

/// A level with an enemy pool, its score and seen-item trackers, and the game's kinds of enemy.
class EnemyTest : public WorldTest {
 protected:
  EnemyTest() { MakeLevel(); }

  void MakeLevel() {
    RegisterTestUnitTypes(Content().Types());
    Instantiate(Template::Named("feedback/EffectPool"));
    Instantiate(Template::Named("feedback/BattleFeedback"));
    Make("components: {ProjectilePoolManager: {}}");
    Make("components: {EnemyPoolManager: {}, LevelScoreTracker: {}, TrackCollectionables: {}}");
  }

  static Ref<EnemyTypeSO> Kind(std::string_view id) {
    return Content().Catalogue<EnemyTypeListSO>()->GetEnemyTypeSOById(id);
  }

  /// A unit of that kind from the pool, walking the waypoints.
  static Ref<EnemyAI> Spawn(std::string_view id, Vec2 position,
                            const std::vector<Vec2>& waypoints = {}) {
    return EnemyPoolManager::Instance->GetEnemy(position, Kind(id), waypoints, Vec2(0));
  }

  /// An enemy made from a template written in place, which extends a kind's.
  static Ref<EnemyAI> SpawnMade(const std::string& yaml, Vec2 position,
                                const std::vector<Vec2>& waypoints = {}) {
    const auto enemy = Make(yaml, EnemyPoolManager::Instance->GetObject())->GetComponent<EnemyAI>();
    enemy->InitializeEnemy(position, waypoints, Vec2(0));
    return enemy;
  }

  /// The castle at the end of the road, with that many hit points. The test's stats come before
  /// the castle, whose own are those of the map being played.
  Ref<HealthSystem> MakeCastle(Vec2 position, float hp = 100) {
    const auto castle =
        Make(fmt::format("{{tag: Castle, layer: Castle, position: [{}, {}], components: "
                         "{{TestBaseStats: {{values: {{HP: {}}}}}, Castle: {{}}, StatsSystem: , "
                         "HealthSystem: , BoxCollider: {{isTrigger: true, size: [1.5, 1.5]}}}}}}",
                         position.x, position.y, hp))
            ->GetComponent<HealthSystem>();
    RunFrames();
    return castle;
  }

  template <class T>
  static Ref<T> Part(const Ref<EnemyAI>& enemy) {
    return enemy->GetObject()->GetComponent<T>();
  }
  static int Health(const Ref<EnemyAI>& enemy) {
    return Part<HealthSystem>(enemy)->GetHealthAmount();
  }
  static float StatOf(const Ref<EnemyAI>& enemy, Stat stat) {
    return Part<StatsSystem>(enemy)->GetStat(stat);
  }
};

}  // namespace keepward
