#pragma once

#include <unordered_map>

#include "enemies/data/EnemyTypeSO.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// The catalogue of enemies: every kind, the boss of each map and the pool of elites.
class EnemyTypeListSO final : public Definition {
 public:
  /// "Goblin" stands in for an id that is not listed.
  Ref<EnemyTypeSO> GetEnemyTypeSOById(std::string_view enemyId) const;
  /// The one boss first met on that map; without exactly one, the rival of the hero's class.
  Ref<EnemyTypeSO> GetMapBoss(int mapN) const;
  /// The kinds whose id contains "SkeletonKnight", in list order.
  std::vector<Ref<EnemyTypeSO>> GetElitesPool() const;
  const OrderedMap<Ref<EnemyTypeSO>, float>& GetEnemyDifficultyDictionary() const;
  void GetEnemiesSummary() const;

  std::vector<Ref<EnemyTypeSO>> enemySOlist;

 private:
  void CheckContent() const override;
  void RetrieveDBData() const;

  mutable OrderedMap<Ref<EnemyTypeSO>, float> enemyDifficultyDict;
  mutable std::unordered_map<std::string, Ref<EnemyTypeSO>> enemyIdSODict;
  mutable bool isDataRetrieved = false;

  DESIGNER_FIELDS(EnemyTypeListSO, enemySOlist)
};

}  // namespace keepward
