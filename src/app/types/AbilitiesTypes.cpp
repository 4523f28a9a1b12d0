#include "abilities/data/StatusEffectSO.h"
#include "abilities/data/StatusEffectsListSO.h"
#include "abilities/status/StatusEffectHandler.h"
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAbilitiesTypes(TypeRegistry& types) {
  types.Add<StatusEffectSO, StatusEffectsListSO>();
  types.Add<StatusEffectHandler>();
}

}  // namespace keepward
