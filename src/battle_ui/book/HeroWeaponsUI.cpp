/*
 * Keeps a figure of the hero and two weapon pictures in step with what the hero carries. Two paths
 * lead in: a change of hero dresses the figure through `HandleHeroChanged`, while the opening of
 * the book or a change of weapon runs `UpdateWeaponAndSkins`, which gives the figure the main
 * weapon and fills both slots. The weapons are read anew from the hero's `WeaponManager` at each
 * update, and none is stored here.
 */
#include "battle_ui/book/HeroWeaponsUI.h"

#include "battle_ui/book/RunMenuUI.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/HeroClassManager.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/hero/WeaponSkinChanger.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {
namespace {

constexpr float kLegendaryGlow = 1.8f;

}  // namespace

void HeroWeaponsUI::Awake() {
  _hero = FindWithTag("Player");
  if (_hero) {
    _heroCurrentWeapon = _hero->GetComponent<WeaponManager>();
    _heroClassManager = _hero->GetComponent<HeroClassManager>();
  }
  _weaponSkin = GetComponent<WeaponSkinChanger>();
  _runMenuUI = FindOfType<RunMenuUI>(Inactive::Include);
  if (_runMenuUI) _runMenuUI->OnOpenUI.Subscribe(this, &HeroWeaponsUI::UpdateWeaponAndSkins);
  if (_heroCurrentWeapon) {
    _heroCurrentWeapon->OnWeaponChanged.Subscribe(this, &HeroWeaponsUI::UpdateWeaponAndSkins);
  }
  if (_heroClassManager) {
    _heroClassManager->OnHeroChanged.Subscribe(this, &HeroWeaponsUI::HandleHeroChanged);
  }
}

// The hero may have been prepared before this page woke; the figure must wear his rig before it
// can hold his weapons, whose skins only his rig has.
void HeroWeaponsUI::Start() { HandleHeroChanged(); }

void HeroWeaponsUI::HandleHeroChanged() {
  if (_heroClassManager && _weaponSkin) _heroClassManager->ChangeHeroSkin(*_weaponSkin);
}

void HeroWeaponsUI::UpdateWeaponAndSkins() {
  if (!_heroCurrentWeapon) return;
  AddSkinToHeroUI(_heroCurrentWeapon->GetMainWeapon());
  SetUpWeapon(_heroCurrentWeapon->GetMainWeapon(), "MainWeapon");
  SetUpWeapon(_heroCurrentWeapon->GetSecondaryWeapon(), "SecondaryWeapon");
}

void HeroWeaponsUI::AddSkinToHeroUI(const Ref<WeaponSO>& weapon) {
  // Without a main weapon the figure is left as it was. `_heroCurrentWeapon` needs no test here,
  // as the one caller has made it.
  if (!_weaponSkin || !weapon) return;
  _weaponSkin->weaponMaterial = _heroCurrentWeapon->GetWeaponSpecialMaterial();
  // The figure holds the weapon at its level, as the hero on the field does.
  _weaponSkin->ChangeWeapon(weapon->GetWeaponType(), weapon->level);
}

void HeroWeaponsUI::SetUpWeapon(const Ref<WeaponSO>& weapon, std::string_view part) {
  const auto weapons = Owner().Find("Weapons");
  const auto slot = weapons ? weapons->Find(part) : nullptr;
  if (!slot) return;
  // Set both ways, so a slot hidden for want of a weapon comes back once there is one.
  slot->SetActive(static_cast<bool>(weapon));
  if (!weapon) return;
  if (const auto picture = slot->Find("WeaponImg")) {
    if (const auto image = picture->GetComponent<Image>()) {
      image->SetSprite(weapon->sprite);
      const Rarity rarity = weapon->GetRarity();
      image->properties.Set(MaterialColor::Outline, UtilsClass::GetRarityColor(rarity));
      // The zero has to be written too: the same image serves one weapon after another, and a
      // plainer one following a legendary would keep the glow of 1.8.
      image->properties.Set(MaterialFloat::ShineGlow,
                            rarity == Rarity::Legendary ? kLegendaryGlow : 0);
    }
  }
  if (const auto tooltip = slot->GetComponent<TooltipFiller>()) {
    tooltip->SetDisplayable(weapon.As<ITooltipDisplayable>(), weapon->level, Rarity::None, true);
  }
  if (const auto stats = slot->Find("Stats")) stats->SetActive(false);
}

}  // namespace keepward
