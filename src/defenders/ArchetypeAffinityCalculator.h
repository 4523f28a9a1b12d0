#pragma once

#include <string>

#include "core/types/Archetype.h"
#include "core/types/DropType.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class RelicsCollection;
class SkillUpgradesCollection;
class TraitsCollection;

/// Judges which play styles the player's collection leans towards. Each archetype lists its items
/// in `ArchetypesChoicesDB`; its score, 0 to 100, is the share of what is held that belongs to it
/// times how much of its own list is held at full level. The offer draws ask it how well a new item
/// suits the styles being built, so that those items come up more often.
class ArchetypeAffinityCalculator : public Component {
 public:
  static inline Ref<ArchetypeAffinityCalculator> Instance;

  /// How well an offer suits the collection, from 0 to 1: the best score of the archetypes that
  /// list it, against the best score of all. A skill upgrade is looked for under the relics, by the
  /// id of the skill it upgrades.
  virtual float CalculateAffinityWithNewDrop(DropType newDropType,
                                             const std::string& newDropId) const;
  void CalculateAffinity();
  void UpdateRelicsCollection();
  void UpdateTraitsCollection();
  static int GetDropTypeMaxLevel(DropType dropType);
  void CacheArchetypeChoices();

  const OrderedMap<Archetype, int>& GetAffinityScores() const { return affinityScores; }

  float relicWeight = 0;
  float skillUpgradeWeight = 0;
  float traitWeight = 0;

 protected:
  void Awake() override;

 private:
  float Weight(DropType dropType) const { return dropTypeWeights.value_or(dropType, 1); }
  void PrintAffinityScore() const;

  OrderedMap<DropType, float> dropTypeWeights;
  OrderedMap<DropType, std::vector<std::pair<std::string, int>>> progressCollection;
  OrderedMap<Archetype, int> affinityScores;
  OrderedMap<Archetype, OrderedMap<DropType, std::vector<std::string>>> archetypesChoicesCollection;
  Ref<RelicsCollection> relicsCollection;
  Ref<SkillUpgradesCollection> skillUpgradesCollection;
  Ref<TraitsCollection> traitsCollection;

  DESIGNER_FIELDS(ArchetypeAffinityCalculator, relicWeight, skillUpgradeWeight, traitWeight)
};

}  // namespace keepward
