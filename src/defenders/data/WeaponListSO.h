#pragma once

#include "defenders/data/WeaponSO.h"

namespace keepward {

/// The catalogue of weapons, of every hero class and level.
/// TODO: the weapons of a class at a level, for the offers.
class WeaponListSO final : public Definition {
 public:
  /// The first with that id, or nothing (with a log line).
  Ref<WeaponSO> GetWeaponById(std::string_view weaponId) const;

  std::vector<Ref<WeaponSO>> weaponsList;

  DESIGNER_FIELDS(WeaponListSO, weaponsList)
};

}  // namespace keepward
