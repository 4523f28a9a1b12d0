#pragma once

#include "core/contracts/IDisplayable.h"
#include "core/contracts/ITooltipDisplayable.h"
#include "core/contracts/ItemTexts.h"
#include "core/master_data/UnitRows.h"
#include "core/stats/IBaseStatsHolder.h"
#include "engine/content/Definition.h"
#include "engine/content/LocalizedString.h"
#include "engine/content/Template.h"

namespace keepward {

class ProjectileSO;

/// One kind of tower: the template built on a node, its card picture, the projectile its shooters
/// fire until an upgrade changes it, and, through the last `TowersDB` row with its id, its numbers
/// and cost. It is the base of its towers' stats. Traits and relics reach the kinds whose ids are
/// the names of the tower targets (ArcherTower, Mortar, MageTower, BarbarianHut).
class BuildingTypeSO final : public Definition,
                             public IBaseStatsHolder,
                             public IDisplayable,
                             public ITooltipDisplayable {
 public:
  /// The row's attack power, speed and range (also for the target radius), 2 for the critical
  /// multiplier, its number of targets, and 0 for the rest, at every level.
  float GetBaseStat(Stat stat, int level) const override;
  int GetBaseStatNLevels(Stat) const override { return 1; }

  // As a card of the tower menu.
  std::string GetTitle() const override;
  std::string GetDescription() const override { return GetDescriptionLevel(0); }
  Sprite GetImage() const override { return sprite; }
  int GetCost() const override { return Row().Cost; }
  std::string GetLevelText() const override { return {}; }
  bool IsLockedContent() const override { return Row().IsLocked; }
  /// Its base value with its unit, blank for 0; for AreaOfEffectType the name of its kind of hit.
  std::string GetStatValueString(Stat stat) const override;
  /// A tower is built, not obtained: nothing happens.
  void Obtain() override {}
  std::string GetId() const override { return towerId; }
  bool HasBeenEncountered() const override { return true; }

  // As a tooltip.
  std::string GetTitleLevel(int) const override { return GetTitle(); }
  std::string GetDescriptionLevel(int) const override;
  std::vector<std::string> GetExtraTooltipKeywords() const override { return {}; }
  bool IsLocalized() const override;

  /// The kind of hit of its row.
  AreaOfEffectTypes GetAreaOfEffectType() const { return Row().AoE; }

  std::string towerId;
  /// Built beside a node; its top object names this type in a `BuildingTypeHolder`.
  Template prefab;
  Sprite sprite;
  Ref<ProjectileSO> projectile;
  float CurveHeight = 0;

 private:
  void OnLoaded() override;
  void CheckContent() const override;

  /// Finds the row and follows the texts, once.
  void RetrieveDBData() const;
  const TowersDB& Row() const {
    RetrieveDBData();
    return *towerDB;
  }

  mutable bool isDataRetrieved = false;
  mutable const TowersDB* towerDB = nullptr;
  mutable ItemTexts texts;

  DESIGNER_FIELDS(BuildingTypeSO, towerId, prefab, sprite, projectile, CurveHeight)
};

}  // namespace keepward
