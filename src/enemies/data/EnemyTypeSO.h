#pragma once

#include "core/contracts/IDisplayable.h"
#include "core/contracts/ITooltipDisplayable.h"
#include "core/contracts/ItemTexts.h"
#include "core/data/ProjectileSO.h"
#include "core/master_data/UnitRows.h"
#include "core/stats/IBaseStatsHolder.h"
#include "core/types/DamageType.h"
#include "engine/content/Definition.h"
#include "engine/content/LocalizedString.h"
#include "engine/content/Template.h"

namespace keepward {

/// One kind of enemy: its picture, its unit's template, how it deals damage, and, through the first
/// `EnemyDB` row with its id, all its numbers. It is the base of every enemy unit's stats.
class EnemyTypeSO final : public Definition,
                          public IBaseStatsHolder,
                          public IDisplayable,
                          public ITooltipDisplayable {
 public:
  // Base stats: the same at every level.
  float GetBaseStat(Stat stat, int level) const override;
  float GetBaseStat(Stat stat) const;
  int GetBaseStatNLevels(Stat) const override { return 1; }
  /// A direct reading of the columns, without the special stat and the critical rule.
  float GetBaseStatSwitch(Stat stat) const;

  // As an item on screen.
  std::string GetTitle() const override;
  std::string GetDescription() const override;
  Sprite GetImage() const override { return sprite; }
  int GetCost() const override { return 0; }
  std::string GetLevelText() const override { return {}; }
  bool IsLockedContent() const override { return false; }
  std::string GetStatValueString(Stat) const override { return {}; }
  /// No screen offers an enemy: this throws.
  void Obtain() override;
  std::string GetId() const override { return enemyId; }
  bool HasBeenEncountered() const override;

  // As an item in a tooltip.
  std::string GetTitleLevel(int) const override { return GetTitle(); }
  std::string GetDescriptionLevel(int) const override { return GetDescription(); }
  std::vector<std::string> GetExtraTooltipKeywords() const override;
  bool IsLocalized() const override;

  // The row's flags and numbers.
  bool IsBoss() const { return Row().IsBoss; }
  bool IsHealer() const { return Row().IsHealer; }
  bool IsAggressive() const { return Row().IsAggressive; }
  bool ShouldStopAttackOnNoHit() const { return Row().StopAttackOnNoHit; }
  int GetMapFrom() const { return Row().MapFrom; }
  float GetMovementSpeedAnimator() const { return Row().MovementSpeedAnimator; }
  int GetEnemyInitialPoolSize() const { return Row().InitialPoolSize; }
  /// The raw `ExpProvided` column, by which enemy plans sort their kinds.
  float EnemyDifficulty() const { return Row().ExpProvided; }
  bool IsOldType() const { return false; }
  /// For a boss, its description followed by the text shared by all bosses.
  std::string GetBossDescription() const;
  std::string GetBossDescription2() const;
  /// Writes the main numbers to the developer log.
  void GetEnemySummary() const;

  std::string enemyId;
  Sprite sprite;
  /// The unit: its top object carries `EnemyAI` and an `EnemyTypeHolder` naming this type.
  Template enemyTemplate;
  keepward::DamageType DamageType = keepward::DamageType::Melee;
  /// Empty for those that fight hand to hand.
  Ref<ProjectileSO> projectile;
  float CurveHeight = 0;

 private:
  void OnLoaded() override;
  void CheckContent() const override;

  /// Finds the row and follows the texts, once.
  void RetrieveDBData() const;
  const EnemyDB& Row() const {
    RetrieveDBData();
    return *enemyDB;
  }

  mutable const EnemyDB* enemyDB = nullptr;
  mutable bool isDataRetrieved = false;
  mutable LocalizedString BossDescription;
  mutable LocalizedString BossDescription2;
  mutable ItemTexts texts;

  DESIGNER_FIELDS(EnemyTypeSO, enemyId, sprite, enemyTemplate, DamageType, projectile, CurveHeight)
};

}  // namespace keepward
