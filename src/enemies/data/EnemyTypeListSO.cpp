#include "enemies/data/EnemyTypeListSO.h"

#include "core/util/CustomDebug.h"

namespace keepward {

Ref<EnemyTypeSO> EnemyTypeListSO::GetEnemyTypeSOById(std::string_view enemyId) const {
  for (const auto& type : enemySOlist) {
    if (type->enemyId == enemyId) return type;
  }
  CustomDebug::Log("EnemyTypeSO with id {} not found in the database", enemyId);
  return enemyId == "Goblin" ? nullptr : GetEnemyTypeSOById("Goblin");
}

}  // namespace keepward
