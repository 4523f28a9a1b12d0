#pragma once

#include "enemies/data/EnemyTypeSO.h"

namespace keepward {

/// The catalogue of enemies.
/// TODO: the bosses and the elites.
class EnemyTypeListSO final : public Definition {
 public:
  /// "Goblin" stands in for an id that is not listed.
  Ref<EnemyTypeSO> GetEnemyTypeSOById(std::string_view enemyId) const;

  std::vector<Ref<EnemyTypeSO>> enemySOlist;

  DESIGNER_FIELDS(EnemyTypeListSO, enemySOlist)
};

}  // namespace keepward
