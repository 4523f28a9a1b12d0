#include "defenders/data/WeaponSO.h"

#include "core/master_data/DataContainer.h"
#include "engine/platform/Failure.h"

namespace keepward {

void WeaponSO::OnLoaded() {
  weaponDB = LastRow(DataContainer::Get().weaponsData, &WeaponsDB::WeaponId, weaponId);
  if (!weaponDB) throw Failure("WeaponsDB has no row '" + weaponId + "'");
}

}  // namespace keepward
