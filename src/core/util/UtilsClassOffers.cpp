/*
 * Draws the items offered to the player, each with a chance set by its price, its fit with the
 * collection, the aid of the difficulty and the use the hero has for it. One pass over the
 * candidates finds the highest cost and the affinities, since both scale the weights that a second
 * pass computes; the draw then runs on those weights. It needs an object tagged "Player" with its
 * stats, skills and relics, and the instances of the affinity calculator and the difficulty
 * manager.
 */
#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "core/contracts/IDisplayable.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/ArchetypeAffinityCalculator.h"
#include "defenders/data/WeaponSO.h"
#include "engine/scene/Find.h"
#include "run/DifficultyManager.h"

namespace keepward {
namespace {

using RequirementSources = std::map<std::string_view, RelicRequirement>;
using enum RelicRequirement;

// The ids of skills and relics that, once owned, meet a requirement. The keys only view string
// literals, which live as long as the program.
const RequirementSources kSkillSources = {
    {"SpawnBarbarian", Summons}, {"SpawnValkyrie", Summons}, {"Taunt", Masochism}};

const RequirementSources kRelicSources = {{"OnDieCritSum", Summons},
                                          {"SumCombat10", Summons},
                                          {"OnPoison20", Summons},
                                          {"OnFreeze20", Summons},
                                          {"OnBreak20", Summons},
                                          {"OnBurn20", Summons},
                                          {"HeroDamageReflection", Masochism},
                                          {"HeroProjectileReflection", Masochism},
                                          {"HeroSpellReflection", Masochism},
                                          {"HeroOnHitPoison", Masochism},
                                          {"HeroOnHitBreak", Masochism},
                                          {"HeroOnHitFreeze", Masochism},
                                          {"HeroOnHitBurn", Masochism},
                                          {"HeroThorns", Masochism}};

/// What the affinities are divided by, so that the best of them becomes a quarter.
float AffinityNormaliser(const std::vector<float>& affinities) {
  // The list must not be empty, which the early return of DrawDropTypesWeights ensures.
  const float best = std::ranges::max(affinities);
  const float normaliser = best == 0 ? 1 : best;
  // The calculator's affinities end at 1, so they take the first branch: a best of 0.8 gives 3.2,
  // which turns 0.8 into 0.25 and 0.4 into 0.125.
  return normaliser < 5 ? normaliser * 4 : normaliser;
}

}  // namespace

std::vector<Ref<IDisplayable>> UtilsClass::DrawDropTypesWeights(
    const std::vector<Ref<IDisplayable>>& candidates, int nDraws, DropType dropType,
    float aidMultiplier, bool withReplacement) {
  if (candidates.empty()) return {};
  const auto metRequirements = CheckRelicRequirements();
  const auto heroStats = FindWithTag("Player")->GetComponent<StatsSystem>();

  float maxCost = 0;
  std::vector<float> affinities;
  for (const auto& candidate : candidates) {
    maxCost = std::max<float>(maxCost, candidate->GetCost());
    affinities.push_back(ArchetypeAffinityCalculator::Instance->CalculateAffinityWithNewDrop(
        dropType, GetDropId(dropType, candidate)));
  }
  // If no candidate has any affinity this is 4, so the shares below come out as 0 without dividing
  // by zero.
  const float maxAffinity = AffinityNormaliser(affinities);
  const float w_aid =
      GetAidMultiplier(dropType) * DifficultyManager::Instance->GetPctAid() * aidMultiplier;

  std::vector<std::pair<Ref<IDisplayable>, float>> weighed;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const Ref<RelicSO> relic = candidates[i].As<RelicSO>();
    // Cheaper items weigh more: if the dearest costs 200, it gets 1 and an item at 50 gets 4.
    const float w_cost = 1 / (candidates[i]->GetCost() / maxCost);
    const float w_affinity = affinities[i] / maxAffinity;
    // Requirements apply to relics; other items count as fully useful.
    const float w_req = relic ? relic->GetRequirementValue(metRequirements, *heroStats) : 1;
    const float weight = CalculateDrawnWeight(w_cost, w_affinity, w_aid, w_req);
    CustomDebug::Log("Offer {} weighs {}: cost {}, affinity {}, aid {}, use {}",
                     candidates[i]->GetId(), weight, w_cost, w_affinity, w_aid, w_req);
    if (weight > 0) weighed.emplace_back(candidates[i], weight);
  }
  // The number of draws is capped after the weightless items have dropped out, so fewer than
  // nDraws may come back.
  return DrawObjectsWithWeightsTuple(weighed, std::min<int>(nDraws, weighed.size()),
                                     withReplacement);
}

std::vector<RelicRequirement> UtilsClass::CheckRelicRequirements() {
  std::vector<RelicRequirement> met;
  // Ids without an entry are ignored, and a requirement met by several items is noted once.
  const auto note = [&](const RequirementSources& sources, const std::string& id) {
    const auto source = sources.find(id);
    if (source != sources.end() && !std::ranges::count(met, source->second)) {
      met.push_back(source->second);
    }
  };

  const Ref<SceneObject> hero = FindWithTag("Player");
  for (const auto& skill : hero->GetComponent<SkillsStore>()->skillsOwned) {
    note(kSkillSources, skill->skillId);
  }
  for (const auto& relic : hero->GetComponent<RelicsCollection>()->_relicsCollectionList) {
    note(kRelicSources, relic->relicId);
  }
  CustomDebug::Log("Relic requirements met: {}", fmt::join(met, ", "));
  return met;
}

float UtilsClass::GetAidMultiplier(DropType dropType) {
  switch (dropType) {
    case DropType::Trait:
      return _wAidTraits;
    case DropType::Skill:
      return _wAidSkills;
    case DropType::SkillUpgrade:
      return _wAidSkillUpgrade;
    case DropType::Relic:
      return _wAidRelics;
    default:
      return _wAidWeapons;
  }
}

// Gives the id under which the archetype lists are searched: a weapon goes by its type and a skill
// upgrade by the skill it requires, so different items can share one id.
std::string UtilsClass::GetDropId(DropType dropType, Ref<IDisplayable> item) {
  if (dropType == DropType::Weapon) {
    return std::string(EnumName(item.As<WeaponSO>()->GetWeaponType()));
  }
  if (dropType == DropType::SkillUpgrade) return item.As<RelicSO>()->GetRequiredSkill();
  return item->GetId();
}

// The 1 keeps an item without affinity in the draw, and the last factor runs from
// _wRequirementPenaltyMin at no use to 1 at full use. Affinity 0.25, aid 2 and cost 4 give (0.5 +
// 1) * 4 = 6 at full use; with a minimum of 0.2 and no use, 1.2.
float UtilsClass::CalculateDrawnWeight(float w_cost, float w_affinity, float w_aid, float w_req) {
  return (w_affinity * w_aid + 1) * w_cost *
         (_wRequirementPenaltyMin + (1 - _wRequirementPenaltyMin) * w_req);
}

}  // namespace keepward
