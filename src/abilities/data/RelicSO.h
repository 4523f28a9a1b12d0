#pragma once

#include "abilities/relics/VisualEffectUpgrade.h"
#include "core/contracts/IDisplayable.h"
#include "core/contracts/ITooltipDisplayable.h"
#include "core/contracts/ItemTexts.h"
#include "core/master_data/AbilityRows.h"
#include "core/util/UtilsClass.h"
#include "engine/content/Definition.h"

namespace keepward {

class SceneObject;
class StatsSystem;

/// A relic or a skill upgrade. Its numbers are every `RelicsDB` row with its id, one modifier each,
/// so one relic may change the hero, some towers and the summons at once. What a row does is up to
/// the relic's kind, which is its class: a file of plain `RelicSO` is refused. It is offered and
/// owned as an item (the hero's `RelicsCollection` keeps it), and explained in tooltips.
class RelicSO : public Definition, public IDisplayable, public ITooltipDisplayable {
 public:
  /// The rarity of the last row that has one.
  Rarity GetRarity() const;
  /// The mastery level from which it may be offered (the last row's).
  int UnlockLevel() const;
  bool IsSkillUpgrade() const;
  /// The relics that may no longer be offered once this one is owned.
  const std::vector<Ref<RelicSO>>& GetExcludedRelics() const;
  /// The first row that names a skill names it; empty when none does.
  const std::string& GetRequiredSkill() const;
  /// How much use the hero can make of it, the factor on its offer weight: 0 for a play style that
  /// the build lacks, else the share of the requirement stat that the hero has, up to 1.
  float GetRequirementValue(const std::vector<RelicRequirement>& metRequirements,
                            const StatsSystem& heroStats) const;
  /// Whether a row names that target; a row for all towers names each of the four.
  bool DoesRelicTarget(Target target) const;
  /// Whether a row names one of the hero's skills.
  bool DoesRelicTargetSkill() const;
  const RelicsDB& GetModifier(size_t index) const { return *GetRows().at(index); }
  size_t GetModifierCount() const { return GetRows().size(); }

  /// Applies every row to the unit, each as far as it fits that unit.
  virtual void ActivateRelicEffect(Ref<SceneObject> unit);
  /// Applies one row to the unit.
  virtual void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const;
  /// Runs its visual upgrade, if it has one; after each activation.
  void ActivateVisualEffectUpgrade() const;

  /// "{value}" and "{valuePct}" for the first row, "{value2}" and "{valuePct2}" for the second
  /// and so on.
  UtilsClass::Replacements GetValueReplacements() const;
  /// Adds "{Skill.<id>}" for each row whose skill is in the catalogue: its name, bold and coloured.
  UtilsClass::Replacements& AddSkillNameReplacements(UtilsClass::Replacements& replacements) const;

  // As an item on screen.
  std::string GetTitle() const override;
  /// With its numbers filled in and its keywords coloured.
  std::string GetDescription() const override;
  Sprite GetImage() const override { return sprite; }
  /// The largest of its rows' costs.
  int GetCost() const override;
  std::string GetLevelText() const override { return {}; }
  /// Below its unlock level, unless everything is unlocked.
  bool IsLockedContent() const override;
  /// No screen asks a relic for a stat value.
  std::string GetStatValueString(Stat) const override { return {}; }
  /// Gives it to the hero, and marks it as seen.
  void Obtain() override;
  std::string GetId() const override { return relicId; }
  bool HasBeenEncountered() const override;

  // As an item in a tooltip; a relic has no levels.
  std::string GetTitleLevel(int level) const override;
  std::string GetDescriptionLevel(int level) const override;
  /// What stands between each pair of braces of its raw description, in order, repeats kept.
  std::vector<std::string> GetExtraTooltipKeywords() const override;
  bool IsLocalized() const override;

  std::string relicId;
  Sprite sprite;
  /// An extra look or skill change, run each time it is activated; may be none.
  Ref<VisualEffectUpgrade> _visualEffectUpgrade;

 protected:
  /// Its rows, in table order.
  const std::vector<const RelicsDB*>& GetRows() const;
  void OnLoaded() override;
  void CheckContent() const override;

 private:
  void RetrieveDBData() const;

  mutable bool isDataRetrieved = false;
  mutable std::vector<const RelicsDB*> relicDB;
  mutable Rarity rarity = Rarity::None;
  mutable int cost = 0;
  mutable bool isSkillUpgrade = false;
  mutable int _unlockLevel = 0;
  mutable RelicRequirement _requirement = RelicRequirement::None;
  mutable Stat _requirementStat = Stat::HP;
  mutable float _requirementValue = 0;
  mutable std::vector<Ref<RelicSO>> _excludesRelics;
  mutable ItemTexts texts;

  DESIGNER_FIELDS(RelicSO, relicId, sprite, _visualEffectUpgrade)
};

}  // namespace keepward
