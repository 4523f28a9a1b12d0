/*
 * Holds the main and the secondary weapon and spreads a change of the main one to everything that
 * depends on it. Every such change, whether from a swap or a load, goes through UpdateMainWeapon
 * into UpdateWeaponRender, which stores the weapon first and then refreshes stats, animation,
 * skin, feedback, projectile and outline. The secondary slot is only stored and announced.
 * Listeners of OnWeaponChanged are called after the slot has its new value.
 */
#include "defenders/hero/WeaponManager.h"

#include "battle_ui/choices/ChooseDismantleWeaponUI.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/HeroAnimate.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/hero/WeaponSkinChanger.h"
#include "engine/animation/skeleton/GearEquipper.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/OutlineHighlight.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "input/GameInput.h"
#include "menus/feedback/UnitEventsFeedbacks.h"

namespace keepward {

void WeaponManager::Awake() {
  statsSystem = GetComponent<StatsSystem>();
  heroAnimate = GetComponent<HeroAnimate>();
  weaponSkin = GetComponent<WeaponSkinChanger>();
  // The skeleton is the first child, as for the skins.
  if (Owner().ChildCount() > 0) gearSkinApplier = Owner().Child(0)->GetComponent<GearEquipper>();
  unitEventsFeedbacks = GetComponentInChildren<UnitEventsFeedbacks>();
  dismantleWeaponUI = FindOfType<ChooseDismantleWeaponUI>(Inactive::Include);
  _heroAttack = GetComponent<HeroAttack>();
  _highlight = GetComponentInChildren<OutlineHighlight>(Inactive::Include);
}

void WeaponManager::Start() {
  // The swap key works in any state, a panel open or not.
  if (const auto input = GameInput::Instance) {
    input->OnSwapWeaponAction.Subscribe(this, &WeaponManager::SwapMainSecondaryWeapons);
  }
}

void WeaponManager::UpdateMainWeapon(Ref<WeaponSO> weapon) {
  if (!weapon) return;
  // Without the flag the same weapon is applied again in full, which also repeats the event.
  if (_isWeaponInitialized && weapon == mainWeapon) return;
  UpdateWeaponRender(weapon);
  OnWeaponChanged.Raise();
}

void WeaponManager::UpdateSecondaryWeapon(Ref<WeaponSO> weapon) {
  if (!weapon) return;
  if (_isWeaponInitialized && weapon == secondaryWeapon) return;
  CustomDebug::Log("The hero now carries {}", weapon->weaponId);
  secondaryWeapon = weapon;
  OnWeaponChanged.Raise();
}

void WeaponManager::SwapMainSecondaryWeapons() {
  if (!secondaryWeapon) return;
  const Ref<WeaponSO> formerMain = mainWeapon;
  const Ref<WeaponSO> formerSecondary = secondaryWeapon;
  // The secondary slot is written directly and before the main one, so that OnWeaponChanged comes
  // once and finds both slots final. With a sword in hand and a bow carried, the sword is already
  // in the second slot when the bow is announced as main. An empty main slot leaves the second one
  // empty after the swap.
  secondaryWeapon = formerMain;
  UpdateMainWeapon(formerSecondary);
  OnWeaponsSwapped.Raise();
}

void WeaponManager::ObtainNewWeapon(Ref<WeaponSO> weapon) {
  // Only the secondary slot is looked at, so the new weapon never goes straight into the hero's
  // hand. With that slot taken, neither slot changes here; the screen receives the weapon and the
  // choice is made there.
  if (!secondaryWeapon) {
    UpdateSecondaryWeapon(weapon);
  } else if (dismantleWeaponUI) {
    dismantleWeaponUI->ShowDismantleWeaponUI(weapon);
  } else {
    CustomDebug::LogBug("No screen to choose which weapon to dismantle for {}", weapon->weaponId);
  }
  OnWeaponObtained.Raise();
}

void WeaponManager::UpdateWeaponRender(Ref<WeaponSO> weapon) {
  // Must come before the stats are updated, since the modifier methods below read mainWeapon and
  // would otherwise still give the former weapon's figures.
  mainWeapon = weapon;
  if (statsSystem) statsSystem->UpdateStats();
  if (heroAnimate) heroAnimate->UpdateAnimator(*weapon);
  // Has to be fetched before AddSkin, which hands this field on to the skin changer.
  _specialMaterial = weapon->GetWeaponSpecialMaterial();
  AddSkin(*weapon);
  if (unitEventsFeedbacks) unitEventsFeedbacks->UpdateWeaponOnHitFeedback(weapon->onHitFeedbacks);
  // A weapon without a projectile passes over this step and leaves the attack's projectile
  // settings untouched.
  if (weapon->GetProjectile() && _heroAttack) {
    _heroAttack->UpdateProjectile(weapon->GetProjectile(), weapon->GetProjectileSpawnPos(),
                                  weapon->GetCurveHeight());
  }
  // Ends the refreshes still pending from an earlier weapon, so quick swaps leave a single routine
  // at work on the outline.
  highlightRefresh.Stop();
  highlightRefresh = StartRoutine(UpdateHighlightNextFrame());
}

void WeaponManager::AddSkin(const WeaponSO& weapon) {
  CustomDebug::Log("The hero takes up {}", weapon.weaponId);
  // The two ways of dressing exclude each other: without skins the gear piece is put on and the
  // skin changer is never reached.
  if (!hasWeaponSkins) {
    if (!gearSkinApplier) {
      CustomDebug::LogBug("{} has no gear equipper on its figure for {}", Owner().Name(),
                          weapon.weaponId);
      return;
    }
    gearSkinApplier->SetPiece(GearType::Melee, weapon.gearId);
    gearSkinApplier->Apply();
    return;
  }
  if (!weaponSkin) return;
  // All three fields are filled in before the one call that reads them, so the figure is rebuilt
  // once, with material, type and level belonging together.
  weaponSkin->weaponMaterial = _specialMaterial;
  weaponSkin->_weapon = weapon.GetWeaponType();
  weaponSkin->_weaponLevel = weapon.level;
  weaponSkin->ApplySkinChanges();
}

Routine WeaponManager::UpdateHighlightNextFrame() {
  // The outline follows the new skin once it is drawn, and again as the figure settles.
  co_await NextFrame();
  CustomDebug::Log("Refreshing the hero's outline");
  if (_highlight) _highlight->Refresh();
  // The refreshes fall on the next frame and then about 0.2 and 0.4 seconds after it.
  co_await Seconds(0.2f);
  if (_highlight) _highlight->Refresh();
  co_await Seconds(0.2f);
  if (_highlight) _highlight->Refresh();
}

float WeaponManager::GetAdditiveModifiers(Stat stat) const {
  return mainWeapon ? mainWeapon->GetAdditiveModifiers(stat) : 0;
}

float WeaponManager::GetPercentageModifiers(Stat stat) const {
  return mainWeapon ? mainWeapon->GetPercentageModifiers(stat) : 0;
}

void WeaponManager::SaveState(const std::string& id) {
  SaveStore::Save(id + "_mainWeaponId", mainWeapon ? mainWeapon->weaponId : std::string());
  SaveStore::Save(id + "_secondaryWeaponId",
                  secondaryWeapon ? secondaryWeapon->weaponId : std::string());
}

void WeaponManager::LoadState(const std::string& id) {
  // The default is for a save that has no such entry. Both weapons are restored through the
  // ordinary update methods, so stats, look and OnWeaponChanged follow as in play, but
  // OnWeaponObtained is not raised.
  const auto mainId = SaveStore::Load<std::string>(id + "_mainWeaponId", "Sword_1");
  const auto secondaryId = SaveStore::Load<std::string>(id + "_secondaryWeaponId", "");
  const auto catalogue = Content().Catalogue<WeaponListSO>();
  CustomDebug::Log("Restoring the main weapon {}", mainId);
  UpdateMainWeapon(catalogue->GetWeaponById(mainId));
  if (!secondaryId.empty()) {
    CustomDebug::Log("Restoring the secondary weapon {}", secondaryId);
    UpdateSecondaryWeapon(catalogue->GetWeaponById(secondaryId));
  }
}

}  // namespace keepward
