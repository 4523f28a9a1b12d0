#include "abilities/RelicsCollection.h"
#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillManager.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/StatusEffectSO.h"
#include "abilities/data/StatusEffectsListSO.h"
#include "abilities/status/StatusEffectHandler.h"
#include "abilities/status/StatusEffectsBar.h"
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAbilitiesTypes(TypeRegistry& types) {
  types.Add<StatusEffectSO, StatusEffectsListSO>();
  types.Add<StatusEffectHandler, StatusEffectsBar>();
  types.Add<RelicSO, RelicsCollection, SkillSO, SkillsStore>();
  types.Add<RelicsListSO, SkillManager, SkillCooldownStore>();
}

}  // namespace keepward
