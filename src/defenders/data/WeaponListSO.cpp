#include "defenders/data/WeaponListSO.h"

#include "core/util/CustomDebug.h"

namespace keepward {

Ref<WeaponSO> WeaponListSO::GetWeaponById(std::string_view weaponId) const {
  for (const Ref<WeaponSO>& weapon : weaponsList) {
    if (weapon->weaponId == weaponId) return weapon;
  }
  CustomDebug::Log("No weapon has the id {}", weaponId);
  return nullptr;
}

}  // namespace keepward
