/*
 * Decides which source each piece of damage belongs to and adds it to a total per source, which is
 * saved with the run. Direct hits arrive through `LogDamage`, skill hits through `LogDamageSkill`
 * and status ticks through `LogDamageStatusEffect`, and all three end in `AddDamage`. That method
 * drops `DamageSource::Other`, so the helpers return `Other` for whatever must not be counted.
 */
#include "run/scores/RunDamageTracker.h"

#include <algorithm>

#include "abilities/data/SkillSO.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/SummonSO.h"
#include "defenders/summons/SummonHolder.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/towers/TowerAttack.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

constexpr std::string_view kDamageBySource = "DamageBySource";

/// Whether the attacker is the hero's attack, which summons use too.
bool IsHeroAttack(const ITargeter& attacker) {
  const StatusEffectSource side = attacker.GetStatusEffectSource(StatusEffect::None);
  return side == StatusEffectSource::Hero || side == StatusEffectSource::Summon;
}

Ref<SceneObject> ObjectOfAttacker(const ITargeter& attacker) {
  // A cast across to the component side of the same object. An attacker that is no component gives
  // null, and `DetermineDamageSource` then falls back on the hint.
  const auto* component = dynamic_cast<const ComponentBase*>(&attacker);
  return component ? component->GetObject() : nullptr;
}

DamageSource TowerFamily(const ITargeter& attacker) {
  const auto* tower = dynamic_cast<const TowerAttack*>(&attacker);
  if (!tower || !tower->buildingType) return DamageSource::Other;
  // In this order: a "MageHut" is a mage tower.
  const std::string& id = tower->buildingType->towerId;
  // The search is case-sensitive and matches anywhere in the id. A tower whose id holds none of
  // these words ends as `Other`, and its damage is not counted.
  if (id.find("Archer") != std::string::npos) return DamageSource::ArcherTowers;
  if (id.find("Mage") != std::string::npos) return DamageSource::MageTowers;
  if (id.find("Hut") != std::string::npos) return DamageSource::BarbarianHuts;
  if (id.find("Mortar") != std::string::npos) return DamageSource::Mortars;
  return DamageSource::Other;
}

DamageSource DetermineDamageSource(const ITargeter& attacker, DamageSource hint) {
  // For reflected damage the attacker passed in is the one who gets hurt. If an enemy's blow sends
  // 5 back, the call names that enemy with the hint `DamageReflection`, and the 5 count for the
  // player; the blow itself has another hint and becomes `Other`.
  const bool reflected = hint == DamageSource::DamageReflection;
  switch (attacker.GetStatusEffectSource(StatusEffect::None)) {
    case StatusEffectSource::Enemy:
      // A defender reflected or thorned the enemy's own blow back onto it.
      return reflected ? hint : DamageSource::Other;
    case StatusEffectSource::Tower:
      // The hint plays no part here, so a tower's critical hits count under its family as well.
      return TowerFamily(attacker);
    case StatusEffectSource::Hero:
    case StatusEffectSource::Summon:
      // Damage reflected onto the hero or a summon is the enemies' doing.
      if (reflected) return DamageSource::Other;
      // Summons use the hero's attack, so the side alone does not settle it: `SummonStatModifiers`
      // on the object marks a summon. One without a `SummonHolder` is counted as a barbarian.
      if (const Ref<SceneObject> unit = ObjectOfAttacker(attacker);
          unit && unit->GetComponent<SummonStatModifiers>()) {
        const auto holder = unit->GetComponent<SummonHolder>();
        return RunDamageTracker::GetSummonSource(holder ? holder->summonHolder : nullptr);
      }
      // The hero's own hit: the hint already tells base from critical.
      return hint;
    default:
      return DamageSource::Other;
  }
}

}  // namespace

void RunDamageTracker::LogDamage(const ITargeter& source, int damage,
                                 DamageSource potentialDamageSource) {
  AddDamage(DetermineDamageSource(source, potentialDamageSource), damage);
}

void RunDamageTracker::LogDamageSkill(const ITargeter& source, int damage,
                                      const Ref<SkillSO>& skillSO) {
  if (!skillSO || !IsHeroAttack(source)) return;
  // Damage from a skill with another id is not added by this method.
  if (skillSO->skillId == "SwordBeam") {
    AddDamage(DamageSource::SwordBeam, damage);
  } else if (skillSO->skillId == "Taunt") {
    AddDamage(DamageSource::Taunt, damage);
  }
}

void RunDamageTracker::LogDamageStatusEffect(const ITargetable& damageReceiver, int damage,
                                             StatusEffect statusEffect) {
  // No attacker is known for a tick, so the side of the one who suffers it decides: poison on an
  // enemy counts, poison on the hero does not.
  if (damageReceiver.GetStatusEffectSource(StatusEffect::None) != StatusEffectSource::Enemy) {
    return;
  }
  AddDamage(GetDamageSourceStatusEffect(statusEffect), damage);
}

DamageSource RunDamageTracker::GetDamageSourceStatusEffect(StatusEffect statusEffect) {
  switch (statusEffect) {
    case StatusEffect::Poison:
      return DamageSource::Poison;
    case StatusEffect::Burn:
      return DamageSource::Burn;
    default:
      return DamageSource::Other;
  }
}

DamageSource RunDamageTracker::GetSummonSource(const Ref<SummonSO>& summonSO) {
  // A null summon also falls to the barbarians, which `DetermineDamageSource` relies on.
  return summonSO && summonSO->summonId == "Valkyrie" ? DamageSource::SummonValks
                                                      : DamageSource::SummonBarbs;
}

void RunDamageTracker::AddDamage(DamageSource source, int damage) {
  // Leaving `Other` out here keeps it out of the ordered list and the save too.
  if (source != DamageSource::Other) damageBySource[source] += damage;
}

std::vector<std::pair<DamageSource, int>> RunDamageTracker::GetDamageSourcesOrdered() const {
  std::vector<std::pair<DamageSource, int>> ordered(damageBySource.begin(), damageBySource.end());
  // Sorts a copy, so the map keeps its order of first damage. Archers 40, burn 90, mortars 40 come
  // out as burn, archers, mortars.
  std::ranges::stable_sort(ordered, std::greater{}, &std::pair<DamageSource, int>::second);
  return ordered;
}

void RunDamageTracker::SaveState() { SaveStore::Save(kDamageBySource, damageBySource); }

void RunDamageTracker::LoadStateAwake() {
  // Replaces the whole map; with nothing stored the run starts from an empty one.
  damageBySource = SaveStore::Load(kDamageBySource, OrderedMap<DamageSource, int>());
}

}  // namespace keepward
