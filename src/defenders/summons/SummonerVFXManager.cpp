/*
 * Brings a summon's effects and size in line with the skill that casts it, as SaveSummonsVFX has
 * them. InitializeVFXSkill notes the skill, hides the old copies and resets the size, then
 * AddNewEffects shows or makes the copies and scales the summon by the noted skill's share.
 */
#include "defenders/summons/SummonerVFXManager.h"

#include "core/util/CustomDebug.h"
#include "defenders/hero/HeroTarget.h"
#include "defenders/summons/SaveSummonsVFX.h"
#include "engine/scene/Find.h"

namespace keepward {

void SummonerVFXManager::Awake() {
  saveSummonsVFX = FindOfType<SaveSummonsVFX>();
  myTarget = GetComponent<HeroTarget>();
  // Later sizes are computed from this one, so repeated casts of a pooled summon do not compound.
  _originalScale = Owner().LocalScale();
}

void SummonerVFXManager::InitializeVFXSkill(const std::string& skillId) {
  _latestSkillId = skillId;
  RemoveEffects();
  AddNewEffects(skillId);
}

void SummonerVFXManager::RemoveEffects() {
  for (const auto& copy : _instantiatedVFXList) {
    if (copy.instance) copy.instance->SetActive(false);
  }
  Owner().SetLocalScale(_originalScale);
}

void SummonerVFXManager::AddNewEffects(const std::string& skillId) {
  const auto list = saveSummonsVFX ? saveSummonsVFX->GetVFXList(skillId) : std::vector<Template>();
  for (const auto& vfx : list) {
    CustomDebug::Log("A summon of {} shows an effect", skillId);
    // Copies are matched by their template, so one made for an earlier cast is switched on again
    // instead of being made anew.
    const auto made = std::ranges::find(_instantiatedVFXList, vfx, &Copy::vfx);
    if (made != _instantiatedVFXList.end() && made->instance) {
      made->instance->SetActive(true);
    } else {
      _instantiatedVFXList.push_back({vfx, InstantiateVFX(vfx)});
    }
  }
  ScaleTranformSize();
}

Ref<SceneObject> SummonerVFXManager::InstantiateVFX(const Template& vfx) {
  const Vec2 ground = myTarget ? myTarget->GetGroundLocation() : Position();
  return Instantiate(vfx, ground, GetObject());
}

void SummonerVFXManager::ScaleTranformSize() {
  const float bonus = saveSummonsVFX ? saveSummonsVFX->GetSummonScale(_latestSkillId) : 0;
  // A share of 0.2 gives 1.2 times the original size.
  Owner().SetLocalScale(_originalScale * (1 + bonus));
}

}  // namespace keepward
