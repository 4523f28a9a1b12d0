#pragma once

#include <string>
#include <vector>

#include "engine/math/OrderedMap.h"
#include "engine/scene/Ref.h"

namespace keepward {

class EnemyTypeSO;

/// Turns enemy types into the ids under which they are saved, and back. An id that is not in the
/// catalogue comes back as its default type.
class SaveUtils {
 public:
  static std::vector<std::string> SerializeEnemyList(const std::vector<Ref<EnemyTypeSO>>& types);
  static std::vector<Ref<EnemyTypeSO>> DeSerializeEnemyList(const std::vector<std::string>& ids);

  template <class T>
  static OrderedMap<std::string, T> SerializeEnemyDictionary(
      const OrderedMap<Ref<EnemyTypeSO>, T>& byType) {
    OrderedMap<std::string, T> byId;
    for (const auto& [type, value] : byType) byId[IdOf(type)] = value;
    return byId;
  }

  /// Where two ids lead to one type, the later value counts.
  template <class T>
  static OrderedMap<Ref<EnemyTypeSO>, T> DeSerializeEnemyDictionary(
      const OrderedMap<std::string, T>& byId) {
    OrderedMap<Ref<EnemyTypeSO>, T> byType;
    for (const auto& [id, value] : byId) byType[TypeOf(id)] = value;
    return byType;
  }

 private:
  static std::string IdOf(const Ref<EnemyTypeSO>& type);
  static Ref<EnemyTypeSO> TypeOf(const std::string& id);
};

}  // namespace keepward
