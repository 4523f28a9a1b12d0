#include "abilities/relics/SkillUpgradeRelics.h"

#include "abilities/SkillUpgradesCollection.h"
#include "abilities/SkillsStore.h"

namespace keepward {
namespace {

Ref<SkillUpgradesCollection> UpgradesOf(const Ref<SceneObject>& unit) {
  if (!unit || !unit->GetComponent<SkillsStore>()) return nullptr;
  return unit->GetComponent<SkillUpgradesCollection>();
}

}  // namespace

void SkillStatRelicSO::ActivateRelicEffect(Ref<SceneObject> unit) {
  for (const RelicsDB* row : GetRows()) ActivateRelicModEffect(unit, *row);
}

void SkillStatRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                              const RelicsDB& row) const {
  if (const auto upgrades = UpgradesOf(unit)) {
    upgrades->AddSkillStatRelic(row.RequiredSkill, row.SkillStat, row.AdditiveModifier);
  }
}

void SkillModRelicSO::ActivateRelicEffect(Ref<SceneObject> unit) {
  for (const RelicsDB* row : GetRows()) ActivateRelicModEffect(unit, *row);
}

void SkillModRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                             const RelicsDB& row) const {
  if (const auto upgrades = UpgradesOf(unit)) {
    upgrades->AddSkillModRelic(row.RequiredSkill, row.SkillMod, row.AdditiveModifier);
  }
}

}  // namespace keepward
