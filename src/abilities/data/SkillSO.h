#pragma once

#include "abilities/skills/SkillStrategies.h"
#include "core/master_data/AbilityRows.h"
#include "core/types/SkillStat.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

/// One skill: its numbers, from the last `SkillsDB` row with its id, and how it is cast.
/// TODO: its texts, price and upgrades, its dark variant, and obtaining it.
class SkillSO : public Definition {
 public:
  /// The value of its row for that stat, 0 without a row.
  float GetSkillBaseStatValue(SkillStat stat) const;
  Ref<TargetingStrategy> GetTargetingStrategy() const { return targetingStrategy; }
  const std::vector<Ref<FilterStrategy>>& GetFilterStrategies() const { return filterStrategies; }
  const std::vector<Ref<EffectStrategy>>& GetEffectStrategies() const { return effectStrategies; }

  Sprite GetImage() const { return sprite; }
  /// What the final boss does with it. TODO: fill in the skill's numbers.
  std::string GetDescriptionLichKing() const;

  std::string skillId;
  /// Its icon.
  Sprite sprite;
  Ref<TargetingStrategy> targetingStrategy;
  std::vector<Ref<FilterStrategy>> filterStrategies;
  std::vector<Ref<EffectStrategy>> effectStrategies;

 private:
  const SkillsDB* Row() const;

  mutable const SkillsDB* skillDB = nullptr;

  DESIGNER_FIELDS(SkillSO, skillId, sprite, targetingStrategy, filterStrategies, effectStrategies)
};

}  // namespace keepward
