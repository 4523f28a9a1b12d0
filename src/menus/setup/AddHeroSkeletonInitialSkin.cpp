/*
 * Dresses a preview figure in two steps: the hero on waking, then the hero again and the initial
 * weapon on start. Without a skin changer or a hero, both steps do nothing.
 */
#include "menus/setup/AddHeroSkeletonInitialSkin.h"

#include "defenders/data/HeroSO.h"
#include "defenders/hero/WeaponSkinChanger.h"

namespace keepward {

void AddHeroSkeletonInitialSkin::Awake() {
  if (const auto skins = GetComponent<WeaponSkinChanger>(); skins && _heroSO)
    skins->ChangeHero(_heroSO->GetHero(), *_heroSO);
}

void AddHeroSkeletonInitialSkin::Start() {
  const auto skins = GetComponent<WeaponSkinChanger>();
  if (!skins || !_heroSO) return;
  skins->ChangeHero(_heroSO->GetHero(), *_heroSO);
  skins->ChangeWeapon(_initialWeaponType);
}

}  // namespace keepward
