/*
 * Dresses the figure on the first child by combining the hero's base skin and the weapon's skin
 * into one. ChangeHero and the public weapon fields only record what is wanted; nothing shows
 * until ApplySkinChanges runs, which ChangeWeapon does by itself. The figure may be a
 * SkeletonView, a SkeletonGraphic or both, and both receive the same result.
 */
#include "defenders/hero/WeaponSkinChanger.h"

#include "core/util/CustomDebug.h"
#include "defenders/data/HeroSO.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/skeleton/SkeletonView.h"

namespace keepward {
namespace {

constexpr std::string_view kCustomSkin = "CustomCharacter";
// The slots that take the weapon's material. A rig need not have them all; SetWeaponMaterial
// passes over a missing one.
constexpr std::string_view kWeaponSlots[] = {"WEAPON", "OFFHAND1", "BowShieldShield"};

}  // namespace

void WeaponSkinChanger::Awake() { FindFigures(); }

void WeaponSkinChanger::FindFigures() {
  if (Owner().ChildCount() == 0) return;
  const SceneObject& first = *Owner().Child(0);
  // Only an empty reference is looked up, so calling this again from ApplySkinChanges is cheap and
  // picks up a figure that was not there in Awake.
  if (!_characterAnimator) _characterAnimator = first.GetComponent<SkeletonView>();
  if (!_skeletonGraphic) _skeletonGraphic = first.GetComponentInChildren<SkeletonGraphic>();
}

void WeaponSkinChanger::ChangeHero(keepward::Hero hero, const HeroSO& heroSO) {
  Hero = hero;
  _currentSkeletonSkin = heroSO.HeroSkeletonDataAsset;
  _currentSkinName = heroSO.SkinName;
}

void WeaponSkinChanger::ChangeWeapon(WeaponType weapon, int level) {
  _weapon = weapon;
  _weaponLevel = level;
  ApplySkinChanges();
}

// Tries the skin of the exact level, then the one for the type alone. A type named Sword at level
// 3 looks for "Sword_3" and then "Sword"; level 0 goes straight to "Sword". Null if neither
// exists.
const Skin* WeaponSkinChanger::FindWeaponSkin(const Rig& rig) const {
  if (_weaponLevel > 0) {
    if (const Skin* skin = rig.FindSkin(fmt::format("{}_{}", EnumName(_weapon), _weaponLevel))) {
      return skin;
    }
  }
  return rig.FindSkin(EnumName(_weapon));
}

void WeaponSkinChanger::UpdateBaseSkeleton() {
  if (!_currentSkeletonSkin) return;
  if (_characterAnimator) _characterAnimator->SetRig(_currentSkeletonSkin, _currentSkinName);
  if (_skeletonGraphic) _skeletonGraphic->SetRig(_currentSkeletonSkin, _currentSkinName);
}

void WeaponSkinChanger::ApplySkinChanges() {
  CustomDebug::Log("Dressing {} as {} with a {}", Owner().Name(), EnumName(Hero),
                   EnumName(_weapon));
  FindFigures();
  if (!_characterAnimator && !_skeletonGraphic) {
    CustomDebug::LogBug("{}: the figure must be on the first child", Owner().Path());
    return;
  }
  // Comes before GetRig, so that after ChangeHero the skins are looked up in the new hero's rig
  // and not in the former one.
  UpdateBaseSkeleton();
  // With both figures present the view's rig supplies the skins for the two of them.
  Figure* figure = _characterAnimator ? static_cast<Figure*>(_characterAnimator.Get())
                                      : static_cast<Figure*>(_skeletonGraphic.Get());
  const Ref<Rig> rig = figure->GetRig();
  if (!rig) {
    CustomDebug::LogBug("{} has no rig to dress", Owner().Path());
    return;
  }

  Skin skin{.name = std::string(kCustomSkin)};
  for (const Skin& each : rig->Skins())
    CustomDebug::Log("{} has the skin {}", rig->AssetName(), each.name);
  // The base goes in first and the weapon is added to it. If either is missing this is logged and
  // the figure wears what was found.
  if (const Skin* base = rig->FindSkin(_currentSkinName)) {
    skin.Add(*base);
  } else {
    CustomDebug::LogBug("{} has no skin '{}'", rig->AssetName(), _currentSkinName);
  }
  if (const Skin* weapon = FindWeaponSkin(*rig)) {
    skin.Add(*weapon);
  } else {
    CustomDebug::LogBug("{} has no skin for the weapon {}", rig->AssetName(), EnumName(_weapon));
  }
  for (const std::string_view slot : kWeaponSlots) {
    if (_characterAnimator) SetWeaponMaterial(*_characterAnimator, slot);
    if (_skeletonGraphic) SetWeaponMaterial(*_skeletonGraphic, slot);
  }
  if (_characterAnimator) _characterAnimator->SetSkin(skin);
  if (_skeletonGraphic) _skeletonGraphic->SetSkin(skin);
}

void WeaponSkinChanger::SetWeaponMaterial(Figure& figure, std::string_view slot) const {
  if (!figure.HasSlot(slot)) {
    CustomDebug::Log("{} has no slot {}", Owner().Name(), slot);
    return;
  }
  figure.SetSlotMaterial(slot, weaponMaterial);
}

}  // namespace keepward
