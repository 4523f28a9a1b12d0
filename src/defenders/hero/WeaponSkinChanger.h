#pragma once

#include "core/types/Hero.h"
#include "core/types/WeaponType.h"
#include "engine/animation/skeleton/Rig.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace keepward {

class Figure;
class HeroSO;
class SkeletonGraphic;
class SkeletonView;

/// Dresses a hero's figure: the hero's base skin with the skin of the weapon in hand merged over
/// it, and the weapon's material on the slots that hold weapons. A weapon's skin is named
/// "<kind>_<level>", and the kind's name alone is its first level, so that a figure that knows only
/// the kind is dressed too. The figure is on the first child, in the world or, for the menus'
/// previews, in the interface.
class WeaponSkinChanger final : public Component {
 public:
  /// The hero's rig and base skin; nothing is rebuilt.
  void ChangeHero(Hero hero, const HeroSO& heroSO);
  /// Rebuilds. Without a level the kind's own skin is worn.
  void ChangeWeapon(WeaponType weapon, int level = 0);
  /// Nothing is rebuilt.
  void ChangeWeaponMaterial(Ref<Material> material) { weaponMaterial = material; }
  void ApplySkinChanges();
  void GenerateRandomGear() { ApplySkinChanges(); }
  WeaponType GetWeapon() const { return _weapon; }

  keepward::Hero Hero = keepward::Hero::Warrior;
  WeaponType _weapon = WeaponType::Sword;
  /// 0 for the kind's own skin.
  int _weaponLevel = 0;
  Ref<Material> weaponMaterial;

 private:
  void Awake() override;

  void FindFigures();
  void UpdateBaseSkeleton();
  void SetWeaponMaterial(Figure& figure, std::string_view slot) const;
  const Skin* FindWeaponSkin(const Rig& rig) const;

  Ref<SkeletonView> _characterAnimator;
  Ref<SkeletonGraphic> _skeletonGraphic;
  Ref<Rig> _currentSkeletonSkin;
  std::string _currentSkinName;
};

}  // namespace keepward
