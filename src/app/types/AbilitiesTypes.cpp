/*
 * Tells the registry which types of the abilities area content may name: status effects, relics,
 * skills with their targeting, filters and effects, and wave rewards. Types are passed as template
 * arguments, so a new one needs both its header above and its name in an `Add` call. Leaving out
 * the call still compiles, but then nothing here makes the type known to content.
 */
#include "abilities/EnemySkillsStore.h"
#include "abilities/GlobalSkillsManager.h"
#include "abilities/RelicsCollection.h"
#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillManager.h"
#include "abilities/SkillUpgradesCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/data/StatusEffectSO.h"
#include "abilities/data/StatusEffectsListSO.h"
#include "abilities/data/WaveRewardsListSO.h"
#include "abilities/relics/OnEventActivateRelicManager.h"
#include "abilities/relics/OnEventEffectsHandler.h"
#include "abilities/relics/RelicKinds.h"
#include "abilities/relics/SkillUpgradeRelics.h"
#include "abilities/relics/VisualEffectUpgrade.h"
#include "abilities/skills/effects/ApplyEffectArea.h"
#include "abilities/skills/effects/CompositeEffects.h"
#include "abilities/skills/effects/HealthEffect.h"
#include "abilities/skills/effects/InvisibilityEffects.h"
#include "abilities/skills/effects/PresentationEffects.h"
#include "abilities/skills/effects/ReTargetingBox.h"
#include "abilities/skills/effects/StatModifier.h"
#include "abilities/skills/effects/TauntEffect.h"
#include "abilities/skills/effects/UnitSpawningEffects.h"
#include "abilities/skills/effects/VisualObjectEffects.h"
#include "abilities/skills/filters/TargetFilters.h"
#include "abilities/skills/targeting/DelayedClickTargeting.h"
#include "abilities/skills/targeting/Targetings.h"
#include "abilities/status/StatusEffectHandler.h"
#include "abilities/status/StatusEffectsBar.h"
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAbilitiesTypes(TypeRegistry& types) {
  // `Add` takes a varying number of types and no text, so unlike an action, a type is given no
  // separate content name here.
  types.Add<StatusEffectSO, StatusEffectsListSO>();
  // These two belong on the same object: on waking, the bar looks for the handler beside it and
  // throws if there is none. The handler does not need a bar.
  types.Add<StatusEffectHandler, StatusEffectsBar>();
  // Definitions from `abilities/data` and the classes that keep them at run time go into the same
  // registry, with no distinction made here.
  types.Add<RelicSO, RelicsCollection, SkillSO, SkillsStore>();
  types.Add<RelicsListSO, SkillManager, SkillCooldownStore>();
  types.Add<SkillsListSO, SkillUpgradesCollection, SkillUpgradesListSO>();
  types.Add<SkillStatRelicSO, SkillModRelicSO>();
  types.Add<OnEventEffectsHandler>();
  // No header above bears these names, nor those of several types below, because some headers hold
  // a whole group; search for the class, not for a file called after it.
  types.Add<BoxColliderTargeting, ClosestTargetInRange, DirectionalTargeting, RandomPosCircle>();
  types.Add<SelfHiPositionTargeting, SelfTargeting, IsTargetableFilter, TagFilter>();
  // The box and the circle are separate types, and each needs its own entry.
  types.Add<DelayedClickTargetingBox, DelayedClickTargetingCircle>();
  types.Add<EnemySkillsStore, GlobalSkillsManager>();
  // Relic kinds are registered one by one as concrete classes, so a new kind needs its own entry
  // even when it resembles one listed here.
  types.Add<StatModRelicSO, ReferenceStatModRelicSO, SEStatModRelicSO, SkillEffectRelicSO>();
  types.Add<CounterStatsModsRelicSO, GlobalSpecialStatsRelicSO, TargetSpecialStatRelicSO>();
  types.Add<OnEventActivateRelicSO, HybridRelicSO, OnEventActivateRelicManager>();
  types.Add<AddCDReducedVisualUpgrade, AddDurationIncreasedVisualUpgrade, AddVFXSummons>();
  types.Add<AddSkillEffectVisualUpgrade, ScaleSummons>();
  // The kinds of skill effect.
  types.Add<ApplyStatArea, RemoveSEArea, DelayCompositeEffect, RepeatCompositeEffect>();
  types.Add<HealthEffect, StatModifier, TauntEffect, InvisibilityEffect, InvisibleSFX>();
  types.Add<SpawnSummonsEffect, SpawnEnemy, SpawnProjectileEffect>();
  types.Add<SpawnSFXEffect, PlayFeedbacksEffect, OrientToTargetEffect, TriggerAnimationEffect>();
  types.Add<ReTargetingBox, SpawnDirectionTargetedPrefabEffect, SpawnRotatePrefabEffect>();
  types.Add<SpawnScaleFollowUserEffect, SpawnPrefabHero>();
  // The two kinds of wave reward are listed along with the list definition, since naming the list
  // does not register them.
  types.Add<CurrencyWaveRewardsSO, ChooseDropWaveRewardsSO, WaveRewardsListSO>();
}

}  // namespace keepward
