/*
 * Keeps two tables keyed by skill id, effect templates and summed size shares, and raises an event
 * after each addition. SummonerVFXManager reads both by the casting skill's id.
 */
#include "defenders/summons/SaveSummonsVFX.h"

#include "core/util/CustomDebug.h"

namespace keepward {

void SaveSummonsVFX::Awake() {
  _summonsVFXObtainedList.clear();
  _summonsPctScale.clear();
  for (const auto& skill : _summonSkills) {
    // Indexing alone creates the empty list.
    _summonsVFXObtainedList[skill];
    _summonsPctScale[skill] = 0;
  }
}

void SaveSummonsVFX::AddVFX(const Template& vfx, const std::string& skillId) {
  CustomDebug::Log("The summons of {} gain an effect", skillId);
  _summonsVFXObtainedList[skillId].push_back(vfx);
  OnVFXAdded.Raise();
}

void SaveSummonsVFX::AddVFX(const Template& vfx) {
  for (const auto& skill : _summonSkills) _summonsVFXObtainedList[skill].push_back(vfx);
  OnVFXAdded.Raise();
}

std::vector<Template> SaveSummonsVFX::GetVFXList(const std::string& skillId) const {
  const auto found = _summonsVFXObtainedList.find(skillId);
  return found == _summonsVFXObtainedList.end() ? std::vector<Template>() : found->second;
}

void SaveSummonsVFX::AddSummonScale(float pctScale, const std::string& skillId) {
  // Shares add up and do not multiply: 0.2 and then 0.1 give 0.3, which is 1.3 times the size.
  _summonsPctScale[skillId] += pctScale;
  OnScaleAdded.Raise();
}

float SaveSummonsVFX::GetSummonScale(const std::string& skillId) const {
  return _summonsPctScale.value_or(skillId, 0);
}

}  // namespace keepward
