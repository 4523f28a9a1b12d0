/*
 * Applies the rows of a relic to a unit by passing the row's numbers to the component or manager
 * that keeps that kind of bonus. ActivateRelicModEffect is the entry point of each kind: it looks
 * up the receiver, leaves quietly if the unit lacks it, and hands the values over, so no bonus is
 * stored in the relic itself. Kinds that feed a run-wide manager ignore the unit and log when the
 * manager is missing. The CheckContent overrides refuse rows that could not work as written by
 * throwing a Failure that names the relic, and HybridRelicSO picks one of four other kinds row by
 * row.
 */
#include "abilities/relics/RelicKinds.h"

#include <cmath>

#include "abilities/SkillsStore.h"
#include "abilities/relics/OnEventActivateRelicManager.h"
#include "abilities/relics/SkillUpgradeRelics.h"
#include "abilities/skills/effects/StatModifier.h"
#include "core/stats/CounterStatsMods.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/stats/RelicsReferenceStatMod.h"
#include "core/stats/StatModifiers.h"
#include "core/stats/TargetSEStatMods.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/towers/BuildingTypeHolder.h"
#include "defenders/towers/TowerUpgradesCollection.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

bool IsTowerTarget(Target target) {
  return target == Target::ArcherTower || target == Target::Mortar || target == Target::MageTower ||
         target == Target::BarbarianHut || target == Target::AllTowers;
}

/// The rows of relics that act once for the whole run must be handed out once: through the hero.
void CheckHeroOnly(const RelicSO& relic, const std::vector<const RelicsDB*>& rows) {
  for (const RelicsDB* row : rows) {
    // A row for AllTowers, for instance, would be handed to several units and registered once for
    // each of them, since the kinds checked here ignore the unit.
    if (row->Target != Target::Hero) {
      throw Failure("every row of relic '" + relic.relicId + "' must target Hero, not " +
                    std::string(EnumName(row->Target)));
    }
  }
}

}  // namespace

// Stat gains

bool StatModRelicSO::IsRightTarget(const Ref<SceneObject>& unit, Target target) {
  // Says yes without looking at the unit, so a caller must establish by itself that the unit is a
  // tower, as IsUnitOfTarget does. For other targets the unit must not be null.
  if (target == Target::AllTowers) return true;
  const auto holder = unit->GetComponent<BuildingTypeHolder>();
  // Matched by text: a building type fits Target::Mortar only if its towerId is spelled exactly
  // "Mortar". A unit without a building type fits no single tower type.
  return holder && holder->buildingType && holder->buildingType->towerId == EnumName(target);
}

bool StatModRelicSO::IsUnitOfTarget(const Ref<SceneObject>& unit, Target target) {
  if (!unit) return false;
  if (target == Target::Hero) {
    // Summons carry HeroAttack too, so without the second test a gain meant for the hero would
    // also go to them.
    return unit->GetComponent<HeroAttack>() && !unit->GetComponent<SummonStatModifiers>();
  }
  if (target == Target::Summons)
    return static_cast<bool>(unit->GetComponent<SummonStatModifiers>());
  if (IsTowerTarget(target)) {
    // The collection marks the unit as a tower; IsRightTarget alone would accept the hero or a
    // summon for AllTowers.
    return unit->GetComponent<TowerUpgradesCollection>() && IsRightTarget(unit, target);
  }
  // A target that is none of the above fits no unit, so its row has no effect.
  return false;
}

void StatModRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                            const RelicsDB& row) const {
  // Also covers a null unit, so the lookup below needs no check of its own.
  if (!IsUnitOfTarget(unit, row.Target)) return;
  const auto modifiers = unit->GetComponent<StatModifiers>();
  if (!modifiers) return;
  // Zero means that the row does not use this form of gain. A row with 5 and 0 adds only the flat
  // 5; one with both numbers set adds both.
  if (row.AdditiveModifier != 0) {
    modifiers->AddRelicAdditiveStatModifiers(row.Stat, row.AdditiveModifier);
  }
  if (row.PercentageModifier != 0) {
    modifiers->AddRelicPercentageStatModifiers(row.Stat, row.PercentageModifier);
  }
}

void ReferenceStatModRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                                     const RelicsDB& row) const {
  // Shares the routing of the plain stat gains, so a change to IsUnitOfTarget moves both kinds of
  // relic.
  if (!StatModRelicSO::IsUnitOfTarget(unit, row.Target)) return;
  const auto reference = unit->GetComponent<RelicsReferenceStatMod>();
  if (!reference) return;
  if (row.AdditiveModifier != 0) {
    // StatReference and TargetReference say what is read, row.Stat what gains from it; swapping
    // the two stats would compile and turn the relation round.
    reference->AddAdditiveStatMod(row.StatReference, row.TargetReference, row.Stat,
                                  row.AdditiveModifier);
  }
  if (row.PercentageModifier != 0) {
    reference->AddPercentageStatMod(row.StatReference, row.TargetReference, row.Stat,
                                    row.PercentageModifier);
  }
}

void SEStatModRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                              const RelicsDB& row) const {
  // The row's Target is not consulted here: whichever unit is handed in gets the bonus if it has
  // the component.
  const auto bonuses = unit ? unit->GetComponent<TargetSEStatMods>() : nullptr;
  if (!bonuses) return;
  if (row.AdditiveModifier != 0) {
    bonuses->AddSEAdditiveStatMod(row.SEReference, row.Stat, row.AdditiveModifier);
  }
  if (row.PercentageModifier != 0) {
    bonuses->AddSEPercentageStatMod(row.SEReference, row.Stat, row.PercentageModifier);
  }
}

void CounterStatsModsRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                                     const RelicsDB& row) const {
  const auto counters = unit ? unit->GetComponent<CounterStatsMods>() : nullptr;
  if (!counters) return;
  // Both numbers go into one call, zeros included, because the additive one serves as a tower
  // count and not as a gain. The cast drops a fraction, so 3.7 would count as 3.
  counters->AddCounterStat(row.Stat, row.CounterType, static_cast<int>(row.AdditiveModifier),
                           row.PercentageModifier);
}

// Skills

void SkillEffectRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                                const RelicsDB& row) const {
  // Passes on the relic's whole list for the skill that the row names, so two rows can give the
  // same effects to two skills.
  const auto store = unit ? unit->GetComponent<SkillsStore>() : nullptr;
  if (store) store->AddExtraEffects(row.RequiredSkill, extraEffectStrategies);
}

void SkillEffectRelicSO::CheckContent() const {
  RelicSO::CheckContent();
  // Null entries are refused along with an empty list, so the loop further down can use each
  // effect without a check.
  if (extraEffectStrategies.empty() ||
      std::ranges::any_of(extraEffectStrategies, [](const auto& effect) { return !effect; })) {
    throw Failure("relic '" + relicId + "' needs its extraEffectStrategies");
  }
  for (const RelicsDB* row : GetRows()) {
    if (row->RequiredSkill.empty()) {
      throw Failure("every row of relic '" + relicId + "' must name its RequiredSkill");
    }
  }
  // The row's number is only what the description tells; an effect of its own numbers must give
  // the same, or the card promises what the skill does not do.
  const float told = GetRows().front()->AdditiveModifier;
  // Zero stands for a row that tells no number, and there is nothing to compare. Otherwise the
  // first row speaks for the whole relic; later rows are not compared.
  if (told == 0) return;
  for (const Ref<EffectStrategy>& effect : extraEffectStrategies) {
    // Effects of other kinds are passed over, so their numbers are not held against the row.
    const auto modifier = effect.As<StatModifier>();
    if (!modifier) continue;
    for (const auto& mod : modifier->OwnNumbers()) {
      // The tolerance absorbs float rounding: with 0.5 told, 0.50005 passes and 0.6 is refused.
      if (std::abs(mod.value - told) > 1e-4f) {
        throw Failure(fmt::format(
            "relic '{}' tells {} in its row, but its effect gives {} {}: make them the same",
            relicId, told, EnumName(mod.stat), mod.value));
      }
    }
  }
}

// Special stats

void GlobalSpecialStatsRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& /*unit*/,
                                                       const RelicsDB& row) const {
  // A missing manager means that the bonus is dropped, so it is logged and not passed over like a
  // missing component.
  if (!GlobalSpecialStatsManager::Instance) {
    CustomDebug::LogBug("No global special stats to set {} of relic {}", EnumName(row.SpecialStat),
                        relicId);
    return;
  }
  GlobalSpecialStatsManager::Instance->AddSpecialStat(row.SpecialStat, row.AdditiveModifier);
}

void GlobalSpecialStatsRelicSO::CheckContent() const {
  RelicSO::CheckContent();
  // The activation never looks at the unit, so this check is what keeps the stat from being added
  // once per tower or summon.
  CheckHeroOnly(*this, GetRows());
}

void TargetSpecialStatRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                                      const RelicsDB& row) const {
  const auto specials = unit ? unit->GetComponent<TargetSpecialStatsManager>() : nullptr;
  // The unit's own counterpart of the global special stats. Since it works per unit, rows may name
  // other targets than the hero.
  if (specials) specials->AddSpecialStat(row.SpecialStat, row.AdditiveModifier);
}

// Events

void OnEventActivateRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& /*unit*/,
                                                    const RelicsDB& row) const {
  const auto manager = OnEventActivateRelicManager::Instance;
  if (!manager) {
    CustomDebug::LogBug("No event relics' manager to register relic {}", relicId);
    return;
  }
  // Effects are registered per row, so a relic with two rows can tie two effects to one event or
  // serve two events.
  manager->AddEffect(row.EventType, row.EventEffect);
  // Belongs to the relic but is registered under the row's event, so with rows for two events both
  // get it.
  if (onEventFeedbacks) manager->AddFeedbackEffect(row.EventType, onEventFeedbacks);
}

void OnEventActivateRelicSO::CheckContent() const {
  RelicSO::CheckContent();
  // Registering ignores the unit, so a row handed to several towers would add its effect several
  // times.
  CheckHeroOnly(*this, GetRows());
}

// Hybrids

void HybridRelicSO::ActivateRelicModEffect(const Ref<SceneObject>& unit,
                                           const RelicsDB& row) const {
  switch (row.RelicType) {
    case RelicType::StatMod:
      // A temporary relic is enough in these four cases, because their methods read only the unit
      // and the row. A kind that uses fields of its own, as SkillEffectRelicSO does with its extra
      // effects, would find them empty here.
      StatModRelicSO().ActivateRelicModEffect(unit, row);
      return;
    case RelicType::RefStatMod:
      ReferenceStatModRelicSO().ActivateRelicModEffect(unit, row);
      return;
    case RelicType::SkillStat:
      SkillStatRelicSO().ActivateRelicModEffect(unit, row);
      return;
    case RelicType::SkillMod:
      SkillModRelicSO().ActivateRelicModEffect(unit, row);
      return;
    default:
      // A skill-effect row would have no effects of its own to add, and the content check refuses
      // it; status-effect and hybrid rows do nothing in a hybrid.
      return;
  }
}

void HybridRelicSO::CheckContent() const {
  RelicSO::CheckContent();
  for (const RelicsDB* row : GetRows()) {
    if (row->RelicType == RelicType::SkillEffect) {
      throw Failure("hybrid relic '" + relicId +
                    "' has a SkillEffect row, which has no effects to add: make it a "
                    "SkillEffectRelicSO");
    }
    // The temporary relics used on activation do not go through a content check, so the rule for
    // skill modifiers is applied here. Passing *this makes the message name the hybrid.
    if (row->RelicType == RelicType::SkillMod) SkillModRelicSO::CheckSkillModRow(*this, *row);
  }
}

}  // namespace keepward
