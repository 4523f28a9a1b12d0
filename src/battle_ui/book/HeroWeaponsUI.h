#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class HeroClassManager;
class RunMenuUI;
class WeaponManager;
class WeaponSkinChanger;
class WeaponSO;

/// The book's page of the hero's weapons: a figure of the hero holding his main weapon, and the
/// pictures of both weapons in the outline of their rarity, with their tooltips. The figure is on
/// the page's first child, dressed by the `WeaponSkinChanger` beside this component. The page
/// redraws when the book opens and whenever a weapon changes.
class HeroWeaponsUI final : public Component {
 public:
  void UpdateWeaponAndSkins();

 private:
  void Awake() override;
  void Start() override;

  void AddSkinToHeroUI(const Ref<WeaponSO>& weapon);
  /// The part "Weapons/<part>" shows the weapon, or is hidden without one.
  void SetUpWeapon(const Ref<WeaponSO>& weapon, std::string_view part);
  void HandleHeroChanged();

  Ref<RunMenuUI> _runMenuUI;
  Ref<SceneObject> _hero;
  Ref<WeaponManager> _heroCurrentWeapon;
  Ref<WeaponSkinChanger> _weaponSkin;
  Ref<HeroClassManager> _heroClassManager;
};

}  // namespace keepward
