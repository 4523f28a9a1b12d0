/*
 * Takes one skill from a use to its cooldown through a chain of callbacks. `Use` builds a record
 * and starts the targeting, which calls `TargetAquired`; that starts the effects, whose reports
 * reach `EffectFinished`, and the last one starts the cooldown. The record in `lastSkillData`
 * carries the aiming and cancelled states, and `pendingEffectsToFinish` tells whether effects
 * still run. The next `Use` reads both to decide whether to confirm, refuse or cast.
 */
#include "abilities/SkillManager.h"

#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillUpgradesCollection.h"
#include "abilities/data/SkillSO.h"
#include "abilities/skills/SkillData.h"
#include "core/movement/ActionScheduler.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"

namespace keepward {

void SkillManager::Awake() {
  user = GetObject()->Parent();
  if (!user) user = GetObject();
  skillUpgradesCollection = user->GetComponent<SkillUpgradesCollection>();
  actionScheduler = user->GetComponent<ActionScheduler>();
  stats = user->GetComponent<StatsSystem>();
  cooldownStore = user->GetComponent<SkillCooldownStore>();
  if (stats) stats->OnLevelUp.Subscribe(this, &SkillManager::HandleLevelUp);
}

void SkillManager::Start() {
  if (!stats) return;
  stats->OnStatChanged.Subscribe(this, &SkillManager::ReadExtraCooldown);
  ReadExtraCooldown();
}

// A slot whose owner went back to its pool in mid-cast would otherwise wait for reports that
// never come, and refuse every use in the unit's later lives.
void SkillManager::OnDisable() { pendingEffectsToFinish = 0; }

void SkillManager::ReadExtraCooldown() {
  skillsExtraCooldown = stats->GetStat(Stat::SkillsCooldown);
}

void SkillManager::HandleLevelUp() {
  if (skill && cooldownStore) cooldownStore->ResetCooldown(skill);
}

void SkillManager::SetUpSkill(Ref<SkillSO> newSkill) {
  skill = newSkill;
  OnSkillActivated.Raise();
}

bool SkillManager::IsCasting() const { return lastSkillData && lastSkillData->IsCasting(); }

void SkillManager::AddExtraEffects(const std::vector<Ref<EffectStrategy>>& effects) {
  extraEffectStrategies.insert(extraEffectStrategies.end(), effects.begin(), effects.end());
}

void SkillManager::CancelCast() {
  CustomDebug::Log("Calling off the aim of {}", skill ? skill->skillId : "an empty slot");
  if (!IsCasting()) return;
  // Ends the aiming first, so that listeners to the event in `Cancel` find `IsCasting` false.
  lastSkillData->FinishCasting();
  Cancel();
}

void SkillManager::Cancel() {
  if (!lastSkillData) return;
  lastSkillData->CancelSkill();
  OnSkillEffectFinished.Raise();
}

float SkillManager::GeUpgradedCooldown() const {
  const float base = skill->GetBaseCooldown();
  const float upgrade =
      skillUpgradesCollection
          ? skillUpgradesCollection->GetUpgradeAdditionalValue(skill->skillId, SkillStat::Cooldown)
          : 0;
  // The multiplier applies to the whole sum: a base of 12 with -2 and -1 gives 9 seconds, and
  // times 0.5 that is 4.5.
  const float cooldown = base + skillsExtraCooldown + upgrade;
  CustomDebug::Log("Cooldown of {}: {} + {} + {} = {}, times {}", skill->skillId, base,
                   skillsExtraCooldown, upgrade, cooldown, _skillCooldownMultiplier);
  return cooldown * _skillCooldownMultiplier;
}

std::shared_ptr<SkillData> SkillManager::SetUpSkillData() const {
  auto data = std::make_shared<SkillData>(user);
  data->SetSkill(skill);
  for (const SkillStat stat : EnumValues<SkillStat>()) {
    data->SetUpSkillStat(stat, skill->GetUpgradedSkillStatValue(stat, skillUpgradesCollection));
  }
  if (skillUpgradesCollection) {
    for (const SkillMod mod : EnumValues<SkillMod>()) {
      data->SetUpSkillMod(mod, skillUpgradesCollection->GetModValue(skill->skillId, mod));
    }
  }
  return data;
}

bool SkillManager::Use(Ref<SceneObject> /*caster*/, bool quickCast) {
  if (!skill) return false;
  // Tested before the cooldown, because the one-second cooldown of the first press may still run
  // when a second press comes to confirm the aim.
  if (IsCasting()) {
    lastSkillData->SetQuickCast(true);
    return true;
  }
  if (cooldownStore && cooldownStore->GetTimeRemaining(skill) > 0) {
    OnSkillNotUsed.Raise();
    return false;
  }
  if (!_isAutoCast && cooldownStore) cooldownStore->StartCooldown(skill, 1);
  if (pendingEffectsToFinish > 0) {
    Cancel();
    return false;
  }
  const auto targeting = skill->GetTargetingStrategy();
  if (!targeting) return false;
  auto data = SetUpSkillData();
  data->SetQuickCast(quickCast);
  lastSkillData = data;
  if (actionScheduler) actionScheduler->StartAction(Ref<IAction>(data.get()));
  const float cooldown = GeUpgradedCooldown();
  OnSkillUsed.Raise();
  // Comes before the targeting, whose callback ends the casting state; the other way round, an
  // immediate callback would leave the slot aiming.
  data->StartCasting();
  // The record lives in the callback until the targeting is done with it.
  targeting->StartTargeting(data, [self = Ref<SkillManager>(this), data, cooldown] {
    if (self) self->TargetAquired(data, cooldown);
  });
  return true;
}

void SkillManager::TargetAquired(const std::shared_ptr<SkillData>& data, float cooldown) {
  data->FinishCasting();
  if (data->IsCancelled()) {
    OnSkillEffectFinished.Raise();
    return;
  }
  // The record's skill, not the slot's, which `SetUpSkill` may have replaced during the aim.
  const Ref<SkillSO> castSkill = data->GetSkill();
  for (const auto& filter : castSkill->GetFilterStrategies()) {
    data->SetTargets(filter->Filter(*data, data->GetTargetSequence()));
  }
  // Copied, so that an effect that adds extra effects to this slot does not change this cast.
  std::vector<Ref<EffectStrategy>> effects = castSkill->GetEffectStrategies();
  effects.insert(effects.end(), extraEffectStrategies.begin(), extraEffectStrategies.end());
  pendingEffectsToFinish = 0;
  // Summed in full before any effect starts, as one may report at once. Two effects with one
  // report each give 2; counting while starting would fall from 1 to 0 after the first and begin
  // the cooldown early.
  for (const auto& effect : effects) pendingEffectsToFinish += effect->GetFinishReportsExpected();
  for (const auto& effect : effects) {
    effect->StartEffect(data, [self = Ref<SkillManager>(this), castSkill, cooldown] {
      if (self) self->EffectFinished(castSkill, cooldown);
    });
  }
}

void SkillManager::EffectFinished(const Ref<SkillSO>& castSkill, float cooldown) {
  const int before = pendingEffectsToFinish--;
  // Only the step from 1 to 0 ends the cast. After `OnDisable` a late report finds 0 and is
  // ignored; the negative count it leaves is reset by the next cast.
  if (before != 1) return;
  // Comes before the event, since `EnemySkillsStore` answers a finish without a running cooldown
  // by starting one of a second.
  if (cooldownStore) cooldownStore->StartCooldown(castSkill, cooldown);
  OnSkillEffectFinished.Raise();
}

}  // namespace keepward
