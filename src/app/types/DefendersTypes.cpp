#include "app/ContentTypes.h"
#include "defenders/ArchetypeAffinityCalculator.h"
#include "defenders/BuildingNode.h"
#include "defenders/BuildingsMaster.h"
#include "defenders/Castle.h"
#include "defenders/HeroAttack.h"
#include "defenders/PlayerController.h"
#include "defenders/WeaponManager.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/WeaponSO.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterDefendersTypes(TypeRegistry& types) {
  types.Add<PlayerController, HeroAttack, WeaponManager, BuildingsMaster, TraitSO>();
  types.Add<Castle, BuildingNode, BuildingTypeSO, BuildingTypeListSO>();
  types.Add<ArchetypeAffinityCalculator, WeaponSO>();
}

}  // namespace keepward
