#pragma once

#include "core/contracts/IDisplayable.h"
#include "core/contracts/ITooltipDisplayable.h"
#include "core/contracts/ItemTexts.h"
#include "core/master_data/ItemRows.h"
#include "core/stats/IStatsModifier.h"
#include "core/types/Rarity.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/skeleton/GearEquipper.h"
#include "engine/content/Definition.h"
#include "engine/content/Template.h"
#include "engine/graphics/Material.h"

namespace keepward {

class ProjectileSO;

/// One weapon of one hero at one level, which is also its rarity. The last `WeaponsDB` row with its
/// id gives the flat increments that it adds to the hero while in hand, and its price in Gold; its
/// kind names its skin and its texts, which all weapons of a kind share. The weapon brings the
/// hero's animations with it (an override of the hero's controller and the names of its two attack
/// clips), its projectile if it shoots, its hit chain and a material for its skin.
class WeaponSO final : public Definition,
                       public IStatsModifier,
                       public IDisplayable,
                       public ITooltipDisplayable {
 public:
  // While in hand. The range increment widens both the search and the reach.
  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat stat) const override;

  // As an item on offer.
  std::string GetTitle() const override { return GetTitleLevel(level); }
  /// Followed by " \n", once it has arrived.
  std::string GetDescription() const override;
  Sprite GetImage() const override { return sprite; }
  int GetCost() const override { return Row().Cost; }
  /// "Lvl N" for levels 1 to 6.
  std::string GetLevelText() const override;
  bool IsLockedContent() const override { return false; }
  std::string GetStatValueString(Stat stat) const override;
  /// Hands it to the hero.
  void Obtain() override;
  std::string GetId() const override { return weaponId; }
  bool HasBeenEncountered() const override;

  // As an item in a tooltip.
  /// Its name and the level in Roman numerals, once the name has arrived.
  std::string GetTitleLevel(int titleLevel) const override;
  std::string GetDescriptionLevel(int) const override { return GetDescription(); }
  std::vector<std::string> GetExtraTooltipKeywords() const override { return {}; }
  bool IsLocalized() const override;

  Hero GetHero() const { return Row().Hero; }
  WeaponType GetWeaponType() const { return Row().WeaponType; }
  Ref<ProjectileSO> GetProjectile() const { return _projectile; }
  const std::string& GetProjectileSpawnPos() const { return _projectileSpawnPos; }
  float GetCurveHeight() const { return _curveHeight; }
  Ref<Material> GetWeaponSpecialMaterial() const { return _specialMaterial; }
  /// Without the level.
  std::string GetWeaponName() const;
  const std::string& GetAttackAnimationName(bool isRunning) const {
    return isRunning ? _attackRunAnimationName : _attackAnimationName;
  }
  Rarity GetRarity() const;
  /// No weapon of its kind in the catalogue has a higher level.
  bool IsMaxLevel() const;

  std::string weaponId;
  Sprite sprite;
  int level = 1;
  /// The hero's controller with this weapon's attacks; none keeps the animations as they are.
  Ref<AnimatorController> animatorOverride;
  /// Its piece for a hero dressed by a `GearEquipper` rather than by skins.
  GearType gearType = GearType::Melee;
  int gearId = -1;
  std::string _attackAnimationName;
  /// May be empty: the standing attack's length then serves for both.
  std::string _attackRunAnimationName;
  /// Its top object carries a `FeedbackPlayer`.
  Template onHitFeedbacks;
  /// None for a weapon that strikes.
  Ref<ProjectileSO> _projectile;
  /// A child of "CharacterGFX/ArrowsFirePoints".
  std::string _projectileSpawnPos;
  float _curveHeight = 0;
  Ref<Material> _specialMaterial;

 private:
  void OnLoaded() override;

  /// The row's increment for a stat, 0 for a stat the row has no column for.
  float RowIncrement(Stat stat) const;
  /// Finds the row and follows the texts, once.
  void RetrieveDBData() const;
  const WeaponsDB& Row() const {
    RetrieveDBData();
    return *weaponDB;
  }

  mutable bool isDataRetrieved = false;
  mutable const WeaponsDB* weaponDB = nullptr;
  mutable ItemTexts texts;

  DESIGNER_FIELDS(WeaponSO, weaponId, sprite, level, animatorOverride, gearType, gearId,
                  _attackAnimationName, _attackRunAnimationName, onHitFeedbacks, _projectile,
                  _projectileSpawnPos, _curveHeight, _specialMaterial)
};

}  // namespace keepward
