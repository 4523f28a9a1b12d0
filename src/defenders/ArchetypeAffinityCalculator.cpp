/*
 * Keeps a score for each archetype in step with what the hero holds. When the relics or traits
 * report an addition, the list held for that type is rebuilt and all scores are computed anew; a
 * question about an offer then just reads the latest scores. Awake prepares the weights and
 * archetype lists before it subscribes, because the handlers depend on both.
 */
#include "defenders/ArchetypeAffinityCalculator.h"

#include <cmath>

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/TraitSO.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/scene/Find.h"

namespace keepward {

void ArchetypeAffinityCalculator::Awake() {
  Instance = this;
  dropTypeWeights.clear();
  dropTypeWeights[DropType::Relic] = relicWeight;
  dropTypeWeights[DropType::Trait] = traitWeight;
  progressCollection.clear();
  // Indexing alone creates the entry, with nothing held yet.
  progressCollection[DropType::Relic];
  progressCollection[DropType::Trait];
  CacheArchetypeChoices();
  CustomDebug::Log("{} archetypes weigh the offers", archetypesChoicesCollection.size());
  if (const auto hero = FindWithTag("Player")) {
    relicsCollection = hero->GetComponent<RelicsCollection>();
    traitsCollection = hero->GetComponent<TraitsCollection>();
  }
  if (relicsCollection) {
    relicsCollection->OnRelicAdded.Subscribe(this,
                                             &ArchetypeAffinityCalculator::UpdateRelicsCollection);
    // Skill upgrades are tracked together with the relics, so both events lead to the same
    // handler.
    relicsCollection->OnSkillUpgradeAdded.Subscribe(
        this, &ArchetypeAffinityCalculator::UpdateRelicsCollection);
  }
  if (traitsCollection) {
    traitsCollection->OnTraitAdded.Subscribe(this,
                                             &ArchetypeAffinityCalculator::UpdateTraitsCollection);
  }
  // Until a first calculation fills the scores, CalculateAffinityWithNewDrop answers 0.
  affinityScores.clear();
}

void ArchetypeAffinityCalculator::CacheArchetypeChoices() {
  archetypesChoicesCollection.clear();
  for (const auto& row : DataContainer::Get().archetypesChoicesData) {
    archetypesChoicesCollection[row.Archetype][row.DropType].push_back(row.IDisplayableId);
  }
}

// The level at which an item counts as complete. Types without a case give 0, so their lists add
// nothing to an archetype's potential.
int ArchetypeAffinityCalculator::GetDropTypeMaxLevel(DropType dropType) {
  switch (dropType) {
    case DropType::Trait:
      return 7;
    case DropType::Skill:
      return 3;
    case DropType::Relic:
      return 1;
    default:
      return 0;
  }
}

void ArchetypeAffinityCalculator::UpdateRelicsCollection() {
  auto& held = progressCollection[DropType::Relic];
  // Rebuilt from nothing each time, so repeated events never count an item twice.
  held.clear();
  if (relicsCollection) {
    for (const auto& relic : relicsCollection->_relicsCollectionList) {
      held.emplace_back(relic->relicId, 1);
    }
    for (const auto& upgrade : relicsCollection->_skillUpgradesCollectionList) {
      held.emplace_back(upgrade->relicId, 1);
    }
  }
  CalculateAffinity();
}

void ArchetypeAffinityCalculator::UpdateTraitsCollection() {
  auto& held = progressCollection[DropType::Trait];
  held.clear();
  if (traitsCollection) {
    for (const auto& [trait, owned] : traitsCollection->GetTraitsDict()) {
      // Traits count by their level, so one at level 3 weighs as much as three items at level 1 of
      // equal weight.
      held.emplace_back(trait->GetId(), owned.level);
    }
  }
  CalculateAffinity();
}

void ArchetypeAffinityCalculator::CalculateAffinity() {
  // Built aside and moved in at the end, so the old scores are replaced as a whole.
  OrderedMap<Archetype, int> scores;
  for (const auto& [archetype, lists] : archetypesChoicesCollection) {
    // What the archetype's full list would be worth. With weights of 1, 4 relics and 2 traits make
    // 4 * 1 + 2 * 7 = 18.
    float potential = 0;
    for (const auto& [dropType, ids] : lists) {
      potential += Weight(dropType) * static_cast<float>(ids.size()) *
                   static_cast<float>(GetDropTypeMaxLevel(dropType));
    }
    float total = 0;
    float matched = 0;
    for (const auto& [dropType, held] : progressCollection) {
      const auto listed = lists.find(dropType);
      for (const auto& [id, level] : held) {
        const float w = Weight(dropType) * static_cast<float>(level);
        // Everything held counts here, listed or not, so items outside the archetype lower its
        // share.
        total += w;
        if (listed != lists.end() && std::ranges::count(listed->second, id)) matched += w;
      }
    }
    // With the potential of 18 above, holding 2 listed relics, 1 unlisted relic and a listed trait
    // at level 3 gives matched 5 of total 6: 5/6 * 5/18 * 100 is about 23.1, so the score is 23.
    // Either quotient is 0 when there is nothing to divide by.
    const float share = total > 0 ? matched / total : 0;
    const float fill = potential > 0 ? matched / potential : 0;
    // Halves go to the even neighbour, as the default rounding mode does.
    const int score = static_cast<int>(std::nearbyint(share * fill * 100.0f));
    scores[archetype] = score;
    CustomDebug::Log("Archetype {} scores {}", archetype, score);
  }
  affinityScores = std::move(scores);
  PrintAffinityScore();
}

void ArchetypeAffinityCalculator::PrintAffinityScore() const {
  for (const auto& [archetype, score] : affinityScores) {
    CustomDebug::Log("Affinity of {}: {}", archetype, score);
  }
}

float ArchetypeAffinityCalculator::CalculateAffinityWithNewDrop(
    DropType newDropType, const std::string& newDropId) const {
  int sum = 0;
  int highest = 0;
  for (const auto& [archetype, score] : affinityScores) {
    sum += score;
    highest = std::max(highest, score);
  }
  if (sum == 0) return 0;
  const DropType lookUnder = newDropType == DropType::SkillUpgrade ? DropType::Relic : newDropType;
  int best = 0;
  for (const auto& [archetype, lists] : archetypesChoicesCollection) {
    // An archetype with "Trailer" in its name cannot make an offer fit, though its score still
    // counts towards `highest`.
    if (fmt::format("{}", archetype).find("Trailer") != std::string::npos) continue;
    const auto listed = lists.find(lookUnder);
    if (listed == lists.end() || !std::ranges::count(listed->second, newDropId)) continue;
    best = std::max(best, affinityScores.value_or(archetype, 0));
  }
  // A best of 30 against a highest of 60 gives 0.5; an item that no archetype lists gives 0.
  const float factor = static_cast<float>(best) / static_cast<float>(highest > 0 ? highest : 1);
  return std::clamp(factor, 0.0f, 1.0f);
}

}  // namespace keepward
