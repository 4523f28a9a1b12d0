/*
 * Looks up scene objects afresh at each activation and passes the change on to them. The badge
 * upgrades go through `SlotOf`, the summons upgrades through `SummonsLooks`, and the effect
 * upgrade through the skill store of the object tagged as the player. When the lookup finds
 * nothing, the activation changes nothing and does not throw.
 */
#include "abilities/relics/VisualEffectUpgrade.h"

#include "abilities/SkillsStore.h"
#include "abilities/skills/effects/CompositeEffects.h"
#include "battle_ui/hud/SkillSlotUI.h"
#include "core/util/CustomDebug.h"
#include "defenders/summons/SaveSummonsVFX.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"

namespace keepward {
namespace {

/// The HUD slot that shows the skill, even while it is hidden.
Ref<SkillSlotUI> SlotOf(const std::string& skillId) {
  for (const auto& slot : FindAllOfType<SkillSlotUI>(Inactive::Include)) {
    if (slot->IsSlotForSkill(skillId)) return slot;
  }
  CustomDebug::Log("No skill slot shows {}", skillId);
  return nullptr;
}

Ref<SaveSummonsVFX> SummonsLooks() {
  const auto looks = FindOfType<SaveSummonsVFX>(Inactive::Include);
  if (!looks) CustomDebug::LogBug("No summons' looks to upgrade");
  return looks;
}

}  // namespace

void AddCDReducedVisualUpgrade::ActivateEffect() {
  if (const auto slot = SlotOf(skillId)) slot->ShowCDUpgradeIcon(true);
}

void AddDurationIncreasedVisualUpgrade::ActivateEffect() {
  if (const auto slot = SlotOf(skillId)) slot->ShowDurationUpgradeIcon(true);
}

void AddSkillEffectVisualUpgrade::ActivateEffect() {
  const Ref<SceneObject> hero = FindWithTag("Player");
  const auto store = hero ? hero->GetComponent<SkillsStore>() : nullptr;
  if (!store) return;
  // A delay of 0 or below hands over the effects themselves, with no composite around them.
  store->AddExtraEffects(skillId, delay > 0 ? CreateCompositeDelayEffect() : extraEffectStrategies);
}

std::vector<Ref<EffectStrategy>> AddSkillEffectVisualUpgrade::CreateCompositeDelayEffect() {
  // The vector owns the composites through pointers, so when it grows they stay at their addresses
  // and the handles given out by earlier activations still point to them.
  auto& composite = delayedComposites.emplace_back(std::make_unique<DelayCompositeEffect>());
  // The last argument makes a cast cancelled during the delay skip the effects.
  composite->Initialize(delay, extraEffectStrategies, true);
  return {Ref<EffectStrategy>(composite.get())};
}

void AddSkillEffectVisualUpgrade::CheckContent() const {
  if (skillId.empty()) throw Failure("AddSkillEffectVisualUpgrade needs its skillId");
  if (extraEffectStrategies.empty() ||
      std::ranges::any_of(extraEffectStrategies, [](const auto& effect) { return !effect; })) {
    throw Failure("AddSkillEffectVisualUpgrade needs its extraEffectStrategies");
  }
}

void AddVFXSummons::ActivateEffect() {
  const auto looks = SummonsLooks();
  if (!looks) return;
  // An empty id picks the overload without a skill.
  if (skillId.empty()) {
    looks->AddVFX(vfx);
  } else {
    looks->AddVFX(vfx, skillId);
  }
}

void AddVFXSummons::CheckContent() const {
  if (!vfx) throw Failure("AddVFXSummons needs its vfx");
}

void ScaleSummons::ActivateEffect() {
  if (const auto looks = SummonsLooks()) looks->AddSummonScale(pctScale, skillId);
}

}  // namespace keepward
