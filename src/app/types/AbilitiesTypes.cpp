#include "abilities/RelicsCollection.h"
#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillManager.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/StatusEffectSO.h"
#include "abilities/data/StatusEffectsListSO.h"
#include "abilities/data/WaveRewardsListSO.h"
#include "abilities/status/StatusEffectHandler.h"
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAbilitiesTypes(TypeRegistry& types) {
  types.Add<StatusEffectSO, StatusEffectsListSO>();
  types.Add<StatusEffectHandler>();
  types.Add<RelicSO, RelicsCollection, SkillSO, SkillsStore>();
  types.Add<RelicsListSO, SkillManager, SkillCooldownStore>();
  types.Add<CurrencyWaveRewardsSO, ChooseDropWaveRewardsSO, WaveRewardsListSO>();
}

}  // namespace keepward
