/*
 * Hands skill bonuses from relic rows to the SkillUpgradesCollection of a unit that also has a
 * SkillsStore. Activating a relic walks its rows, and each row adds one number for its
 * RequiredSkill; a unit without both components is left as it is. The content check for skill
 * modifiers is static and takes the relic as an argument, so that other relic kinds can hold their
 * rows to it as well.
 */
#include "abilities/relics/SkillUpgradeRelics.h"

#include <cmath>

#include "abilities/SkillUpgradesCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/skills/effects/UnitSpawningEffects.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

Ref<SkillUpgradesCollection> UpgradesOf(const Ref<SceneObject>& unit) {
  // Both components are required: upgrades without a skills store count as none, and the callers
  // then add nothing.
  if (!unit || !unit->GetComponent<SkillsStore>()) return nullptr;
  return unit->GetComponent<SkillUpgradesCollection>();
}

/// Whether the skill is one of the hero's that calls summons.
bool IsHeroSummonSkill(const std::string& skillId) {
  const auto skills = Content().Catalogue<SkillsListSO>();
  const Ref<SkillSO> skill = skills ? skills->GetSkillSOFromId(skillId) : nullptr;
  // An unknown skill or a missing catalogue gives false, so such a row is not refused on this
  // ground. The cast also matches effects derived from SpawnSummonsEffect.
  return skill && skill->IsHeroSkill() &&
         std::ranges::any_of(skill->GetEffectStrategies(), [](const Ref<EffectStrategy>& effect) {
           return dynamic_cast<const SpawnSummonsEffect*>(effect.Get()) != nullptr;
         });
}

}  // namespace

void SkillStatRelicSO::ActivateRelicEffect(Ref<SceneObject> unit) {
  // Rows are applied to the given unit whatever their Target says.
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

void SkillModRelicSO::CheckContent() const {
  RelicSO::CheckContent();
  for (const RelicsDB* row : GetRows()) CheckSkillModRow(*this, *row);
}

void SkillModRelicSO::CheckSkillModRow(const RelicSO& relic, const RelicsDB& row) {
  const std::string_view shared = SpawnSummonsEffect::_globalSkillId;
  const bool isShared = row.RequiredSkill == shared;
  const auto refuse = [&](std::string_view why) {
    // Throws, so a case that calls refuse does not go on to its return.
    throw Failure(fmt::format("relic '{}' gives {} to {}: {}", relic.relicId,
                              EnumName(row.SkillMod), row.RequiredSkill, why));
  };
  switch (row.SkillMod) {
    case SkillMod::CantMove:
    case SkillMod::OnlyBarbarians:
    case SkillMod::OnlyValkyries:
      // These three are accepted on the shared skill id and nowhere else.
      if (!isShared) refuse(fmt::format("no cast reads it but through {}", shared));
      return;
    case SkillMod::HeroCriticalChance:
      // On the shared id 1 passes and 0.5 is refused, since its truncated value is 0.
      if (isShared && row.AdditiveModifier != std::trunc(row.AdditiveModifier)) {
        refuse("summons take the hero's critical chance whole or not at all, so it must be whole");
      }
      // Other skills may carry a fraction such as 0.5, as long as they are not hero skills that
      // spawn summons.
      if (!isShared && IsHeroSummonSkill(row.RequiredSkill)) {
        refuse(fmt::format("the hero's summon casts read it only through {}", shared));
      }
      return;
    // The remaining modifiers are accepted for any skill and value; one with limits of its own
    // needs a case above.
    default:
      return;
  }
}

}  // namespace keepward
