#pragma once

#include "core/master_data/AbilityRows.h"
#include "engine/content/Definition.h"

namespace keepward {

class SceneObject;
class StatsSystem;

/// A relic or a skill upgrade. Each row with its id is one of its modifiers.
/// TODO: its effects, texts, picture and price, and obtaining it.
class RelicSO : public Definition {
 public:
  /// The rarity of its first row.
  Rarity GetRarity() const { return relicDB.front()->Rarity; }
  /// The id of the skill that a skill upgrade belongs to.
  const std::string& GetRequiredSkill() const { return relicDB.front()->RequiredSkill; }
  /// How much use the hero can make of it, from 0 to 1.
  float GetRequirementValue(const std::vector<RelicRequirement>& metRequirements,
                            const StatsSystem& heroStats) const;
  /// Whether a row names that target; a row for all towers names each of the four.
  bool DoesRelicTarget(Target target) const;
  /// Applies every row to the unit.
  /// TODO: the effects of each kind of relic.
  virtual void ActivateRelicEffect(Ref<SceneObject> /*unit*/) {}

  std::string relicId;

 protected:
  /// Its rows, in table order.
  const std::vector<const RelicsDB*>& GetRows() const { return relicDB; }

 private:
  void OnLoaded() override;

  std::vector<const RelicsDB*> relicDB;

  DESIGNER_FIELDS(RelicSO, relicId)
};

}  // namespace keepward
