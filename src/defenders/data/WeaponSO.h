#pragma once

#include "core/master_data/ItemRows.h"
#include "engine/content/Definition.h"

namespace keepward {

/// One weapon at one level. Its numbers are the last row with its id.
/// TODO: its stats, skin, attack, texts and price, and obtaining it.
class WeaponSO : public Definition {
 public:
  WeaponType GetWeaponType() const { return weaponDB->WeaponType; }

  std::string weaponId;

 private:
  void OnLoaded() override;

  const WeaponsDB* weaponDB = nullptr;

  DESIGNER_FIELDS(WeaponSO, weaponId)
};

}  // namespace keepward
