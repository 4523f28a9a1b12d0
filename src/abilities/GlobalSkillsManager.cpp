/*
 * Runs a whole cast from one call, without the cooldown checks and report counting that
 * `SkillManager` does. It fills a fresh record with the skill's numbers, hands it to the
 * targeting, and in the callback filters the targets and starts the effects. The skill must be
 * non-null and have a targeting strategy.
 */
#include "abilities/GlobalSkillsManager.h"

#include "abilities/SkillUpgradesCollection.h"
#include "abilities/data/SkillSO.h"
#include "abilities/skills/SkillData.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Find.h"

namespace keepward {

void GlobalSkillsManager::Awake() {
  Instance = this;
  if (const auto hero = FindWithTag("Player")) {
    skillUpgradesCollection = hero->GetComponent<SkillUpgradesCollection>();
  }
}

bool GlobalSkillsManager::Use(Ref<SkillSO> skill, Ref<SceneObject> user,
                              std::optional<std::vector<Ref<SceneObject>>> targets,
                              const OrderedMap<SkillMod, float>& extraMods) {
  auto data = std::make_shared<SkillData>(user);
  data->SetSkill(skill);
  for (const SkillStat stat : EnumValues<SkillStat>()) {
    const float value = skill->GetUpgradedSkillStatValue(stat, skillUpgradesCollection);
    CustomDebug::Log("{} of {}: {}", EnumName(stat), skill->skillId, value);
    data->SetUpSkillStat(stat, value);
  }
  if (skillUpgradesCollection) {
    for (const SkillMod mod : EnumValues<SkillMod>()) {
      const float value = skillUpgradesCollection->GetModValue(skill->skillId, mod);
      CustomDebug::Log("{} of {}: {}", EnumName(mod), skill->skillId, value);
      data->SetUpSkillMod(mod, value);
    }
  }
  data->SetQuickCast(true);
  if (targets) data->SetTargets(std::move(*targets));
  // Comes after the hero's values, which the loop above sets, so that these add to them.
  for (const auto& [mod, value] : extraMods) data->AddSkillMod(mod, value);
  OnSkillUsed.Raise();
  CustomDebug::Log("{} casts {} once", user ? user->Name() : "nobody", skill->skillId);
  const auto targeting = skill->GetTargetingStrategy();
  // The callback shares ownership of the record, which keeps it alive if the targeting answers in
  // a later frame.
  targeting->StartTargeting(data, [self = Ref<GlobalSkillsManager>(this), data] {
    data->FinishCasting();
    CustomDebug::Log("{} aims at ({:.2f}, {:.2f}), cancelled: {}", data->GetSkill()->skillId,
                     data->GetTargetedPoint().x, data->GetTargetedPoint().y, data->IsCancelled());
    // Whatever the targeting found, the effects run where it left the point.
    for (const auto& filter : data->GetSkill()->GetFilterStrategies()) {
      // Each filter gets what the one before it left.
      data->SetTargets(filter->Filter(*data, data->GetTargetSequence()));
    }
    for (const auto& effect : data->GetSkill()->GetEffectStrategies()) {
      // Finish reports go unheard, as no cooldown waits for them; the event below therefore tells
      // that the effects have been started.
      effect->StartEffect(data, [] {});
    }
    if (self) self->OnSkillEffectFinished.Raise();
  });
  return true;
}

}  // namespace keepward
