/*
 * Runs the three-card choice one weapon at a time. `ShowDismantleWeaponUI` opens the panel or
 * queues the weapon, and a click on a card asks `confirmUI`, whose callback runs `OnSelectWeapon`;
 * that swaps the weapon, pays the Gold and calls `CloseUI`, which opens the next weapon waiting.
 * The price on a card, in the dialog and in the payment all come from `GetSalvageValue`, so they
 * agree.
 */
#include "battle_ui/choices/ChooseDismantleWeaponUI.h"

#include "battle_ui/hud/CollectCoinUI.h"
#include "core/util/CustomDebug.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/devices/Devices.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "menus/ConfirmUI.h"

namespace keepward {

// Shown again at once, the choice would lose the weapon on screen, and the panel counter would
// hear two opens for one close and keep the game paused.
void ChooseDismantleWeaponUI::ShowDismantleWeaponUI(Ref<WeaponSO> weapon) {
  if (!weapon) return;
  if (IsShown()) {
    waitingWeapons.push_back(weapon);
    return;
  }
  Open(weapon);
}

std::string ChooseDismantleWeaponUI::GetPriceText(const WeaponSO& weapon, WeaponPart) const {
  return fmt::format("+ {}", GetSalvageValue(weapon));
}

void ChooseDismantleWeaponUI::SetUpButton(const Ref<SceneObject>& card, const Ref<WeaponSO>& weapon,
                                          WeaponPart part) {
  const auto button = card->GetComponentInChildren<Button>(Inactive::Include);
  if (!button) return;
  // A card's button may be set up again for another weapon; without the clearing, one click would
  // also act on the earlier one.
  button->OnClick.Clear();
  button->OnClick.Subscribe(this, [this, card, weapon, part] {
    if (!confirmUI) {
      CustomDebug::LogBug("No confirmation dialog to dismantle {}", weapon->weaponId);
      return;
    }
    confirmUI->ShowConfirmDismantleUI(
        *weapon, GetSalvageValue(*weapon),
        [this, card, weapon, part] { OnSelectWeapon(card, weapon, part); });
  });
}

void ChooseDismantleWeaponUI::OnSelectWeapon(Ref<SceneObject> weaponTrasform, Ref<WeaponSO> weapon,
                                             WeaponPart weaponPart) {
  if (onDismantleFeedbacks) onDismantleFeedbacks->Play();
  switch (weaponPart) {
    case WeaponPart::Secondary:
      DismantleSecondaryWeapon();
      break;
    case WeaponPart::Main:
      DismantleMainWeapon();
      break;
    case WeaponPart::New:
      // The hero keeps both weapons, and only the Gold below is due.
      break;
  }
  const int salvage = weapon ? GetSalvageValue(*weapon) : 0;
  // The Gold goes through the coin display if there is one and straight to the wallet otherwise,
  // so only one of the two is handed the sum.
  if (const auto coins = CollectCoinUI::Instance) {
    coins->CollectCurrency(Currency::Gold, salvage,
                           weaponTrasform ? weaponTrasform->Position() : coins->Position());
  } else if (CurrenciesManager::Instance) {
    CurrenciesManager::Instance->AddCurrency(Currency::Gold, salvage);
  }
  CloseUI();
}

void ChooseDismantleWeaponUI::DismantleMainWeapon() {
  if (weaponManager) weaponManager->UpdateMainWeapon(newWeapon);
}

void ChooseDismantleWeaponUI::DismantleSecondaryWeapon() {
  if (weaponManager) weaponManager->UpdateSecondaryWeapon(newWeapon);
}

void ChooseDismantleWeaponUI::CloseUI() {
  Time::SetScale(1);
  // Hidden before the next weapon is shown, since `ShowDismantleWeaponUI` would otherwise see the
  // panel as open and put the weapon back in the queue. With A and B waiting, this closing opens A
  // and leaves B.
  HidePanel();
  OnCloseUI.Raise();
  if (waitingWeapons.empty()) return;
  const Ref<WeaponSO> next = waitingWeapons.front();
  waitingWeapons.erase(waitingWeapons.begin());
  ShowDismantleWeaponUI(next);
}

// A developer's way to fill the hero's hands, which works only inside the editor.
void ChooseDismantleWeaponUI::Update() {
  if (!World::IsEditor() || !World::Get<Devices>().WasKeyPressed(Key::L) || !weaponManager) return;
  if (const auto weapon =
          Content().Catalogue<WeaponListSO>()->GetWeaponById(fmt::format("Sword_{}", i))) {
    weaponManager->ObtainNewWeapon(weapon);
  }
  // Runs 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 is 1.
  i = i % 4 + 1;
}

}  // namespace keepward
