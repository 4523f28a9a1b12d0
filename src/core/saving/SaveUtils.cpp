/*
 * Converts enemy types to saved ids and back through the two helpers `IdOf` and `TypeOf`, which
 * the header's dictionary templates share, so lists and dictionaries agree on the ids.
 */
#include "core/saving/SaveUtils.h"

#include "enemies/data/EnemyTypeListSO.h"
#include "engine/content/ContentLibrary.h"

namespace keepward {

std::vector<std::string> SaveUtils::SerializeEnemyList(const std::vector<Ref<EnemyTypeSO>>& types) {
  std::vector<std::string> ids;
  // Order and duplicates are kept, with one id for each type; no type may be null.
  std::ranges::transform(types, std::back_inserter(ids), IdOf);
  return ids;
}

std::vector<Ref<EnemyTypeSO>> SaveUtils::DeSerializeEnemyList(const std::vector<std::string>& ids) {
  std::vector<Ref<EnemyTypeSO>> types;
  std::ranges::transform(ids, std::back_inserter(types), TypeOf);
  return types;
}

std::string SaveUtils::IdOf(const Ref<EnemyTypeSO>& type) { return type->enemyId; }

Ref<EnemyTypeSO> SaveUtils::TypeOf(const std::string& id) {
  return Content().Catalogue<EnemyTypeListSO>()->GetEnemyTypeSOById(id);
}

}  // namespace keepward
