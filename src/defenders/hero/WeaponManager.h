#pragma once

#include "core/contracts/ISaveableId.h"
#include "core/stats/IStatsModifier.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace keepward {

class ChooseDismantleWeaponUI;
class GearEquipper;
class HeroAnimate;
class HeroAttack;
class OutlineHighlight;
class StatsSystem;
class UnitEventsFeedbacks;
class WeaponSkinChanger;
class WeaponSO;

/// The hero's two weapons: the main one, which fights, and the secondary one, which waits its
/// turn. Taking a weapon in hand brings its increments to the stats (this is the hero's modifier
/// for them), its animations and their speed, its projectile, its hit chain, its look and the
/// outline that follows it. A new weapon fills an empty secondary slot; with both full the player
/// must break up one of the three. Both are saved by id under the hero's.
class WeaponManager final : public Component, public IStatsModifier, public ISaveableId {
 public:
  /// Takes the weapon in hand, unless it is none.
  void UpdateMainWeapon(Ref<WeaponSO> weapon);
  /// Carries the weapon, unless it is none. It adds nothing and shows nothing.
  void UpdateSecondaryWeapon(Ref<WeaponSO> weapon);
  /// Nothing without a secondary weapon.
  void SwapMainSecondaryWeapons();
  /// Raises `OnWeaponObtained` at once, before any choice is made.
  void ObtainNewWeapon(Ref<WeaponSO> weapon);

  Ref<WeaponSO> GetMainWeapon() const { return mainWeapon; }
  Ref<WeaponSO> GetSecondaryWeapon() const { return secondaryWeapon; }
  Ref<Material> GetWeaponSpecialMaterial() const { return _specialMaterial; }

  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat stat) const override;

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

  /// The main or the secondary weapon changed.
  Event<> OnWeaponChanged;
  Event<> OnWeaponObtained;
  Event<> OnWeaponsSwapped;

 private:
  void Awake() override;
  void Start() override;

  void UpdateWeaponRender(Ref<WeaponSO> weapon);
  void AddSkin(const WeaponSO& weapon);
  Routine UpdateHighlightNextFrame();

  Ref<WeaponSO> mainWeapon;
  Ref<WeaponSO> secondaryWeapon;
  /// With skins the look is built by `WeaponSkinChanger`; without, the skeleton's `GearEquipper`
  /// puts on the weapon's piece.
  bool hasWeaponSkins = true;
  Ref<StatsSystem> statsSystem;
  Ref<HeroAnimate> heroAnimate;
  Ref<GearEquipper> gearSkinApplier;
  Ref<WeaponSkinChanger> weaponSkin;
  Ref<UnitEventsFeedbacks> unitEventsFeedbacks;
  Ref<ChooseDismantleWeaponUI> dismantleWeaponUI;
  Ref<HeroAttack> _heroAttack;
  Ref<Material> _specialMaterial;
  /// Then taking up the weapon already in a slot does nothing.
  bool _isWeaponInitialized = false;
  Ref<OutlineHighlight> _highlight;
  RoutineHandle highlightRefresh;

  DESIGNER_FIELDS(WeaponManager, hasWeaponSkins, _isWeaponInitialized)
};

}  // namespace keepward
