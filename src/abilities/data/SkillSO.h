#pragma once

#include "abilities/skills/SkillStrategies.h"
#include "core/contracts/IDisplayable.h"
#include "core/contracts/ITooltipDisplayable.h"
#include "core/contracts/ItemTexts.h"
#include "core/master_data/AbilityRows.h"
#include "core/types/SkillStat.h"
#include "core/util/UtilsClass.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

class SkillUpgradesCollection;

/// One skill: how it is cast (a targeting, filters and effects), its icon, and for a hero skill
/// the dark twin that a boss casts. Its numbers are the last `SkillsDB` row with its id, to which
/// the hero's skill upgrades add. It is offered and owned as an item, and explained in tooltips.
class SkillSO : public Definition, public IDisplayable, public ITooltipDisplayable {
 public:
  /// The value of its row for that stat, 0 without a row.
  float GetSkillBaseStatValue(SkillStat stat) const;
  /// The row's value plus what the upgrades add for this skill id; the row's alone without
  /// upgrades.
  float GetUpgradedSkillStatValue(SkillStat stat,
                                  const Ref<SkillUpgradesCollection>& upgrades) const;
  float GetBaseCooldown() const { return GetSkillBaseStatValue(SkillStat::Cooldown); }
  Ref<TargetingStrategy> GetTargetingStrategy() const { return targetingStrategy; }
  const std::vector<Ref<FilterStrategy>>& GetFilterStrategies() const { return filterStrategies; }
  const std::vector<Ref<EffectStrategy>>& GetEffectStrategies() const { return effectStrategies; }
  /// What a boss casts in its place; may be none.
  Ref<SkillSO> GetDarkSkill() const { return _darkSkill; }
  /// Its row says the hero may be offered it.
  bool IsHeroSkill() const;
  /// What the final boss does with it, with its numbers filled in.
  std::string GetDescriptionLichKing() const;
  /// "{value.Stat}" and "{valuePct.Stat}" for each stat that is not 0, with the hero's upgrades.
  UtilsClass::Replacements GetSkillStatValuesReplacements() const;

  // As an item on screen.
  std::string GetTitle() const override;
  /// With its numbers filled in and its keywords coloured.
  std::string GetDescription() const override;
  Sprite GetImage() const override { return sprite; }
  int GetCost() const override { return 1; }
  std::string GetLevelText() const override { return skillId; }
  bool IsLockedContent() const override { return false; }
  std::string GetStatValueString(Stat) const override { return {}; }
  /// Gives it to the hero, in his next free slot.
  void Obtain() override;
  std::string GetId() const override { return skillId; }
  bool HasBeenEncountered() const override;

  // As an item in a tooltip; a skill has no levels.
  std::string GetTitleLevel(int level) const override;
  std::string GetDescriptionLevel(int level) const override;
  /// The keys between braces of its description, in order, repeats kept.
  std::vector<std::string> GetExtraTooltipKeywords() const override;
  bool IsLocalized() const override;

  std::string skillId;
  /// Its icon.
  Sprite sprite;
  Ref<TargetingStrategy> targetingStrategy;
  std::vector<Ref<FilterStrategy>> filterStrategies;
  std::vector<Ref<EffectStrategy>> effectStrategies;
  Ref<SkillSO> _darkSkill;

 private:
  void OnLoaded() override;
  void CheckContent() const override;

  const SkillsDB* Row() const;
  void RetrieveDBData() const;

  mutable bool isDataRetrieved = false;
  mutable const SkillsDB* skillsDB = nullptr;
  mutable ItemTexts texts;

  DESIGNER_FIELDS(SkillSO, skillId, sprite, targetingStrategy, filterStrategies, effectStrategies,
                  _darkSkill)
};

}  // namespace keepward
