#include "battle_ui/choices/ChooseWeaponUI.h"

#include "defenders/data/WeaponSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "input/UIManager.h"

namespace keepward {

void ChooseWeaponUI::Awake() {
  ChooseUI::Awake();
  for (const Ref<WeaponSO>& weapon : listWeaponOptions) listOptions.push_back(weapon);
  if (const auto hero = FindWithTag("Player")) {
    heroCurrentWeapon = hero->GetComponent<WeaponManager>();
  }
  managerUI = FindOfType<UIManager>();
}

// A developer's way to it, inside the editor and with no other panel open.
void ChooseWeaponUI::Update() {
  if (!World::IsEditor() || (managerUI && managerUI->IsInUI())) return;
  if (World::Get<Devices>().WasKeyPressed(Key::K)) InitialiseChooseUI(std::nullopt);
}

// The list may hold the weapons of every hero, and a hero can wield only his own.
bool ChooseWeaponUI::IsValidOption(const Ref<IDisplayable>& option) {
  const Ref<WeaponSO> weapon = option.As<WeaponSO>();
  if (!weapon) return false;
  const Ref<WeaponSO> main = heroCurrentWeapon ? heroCurrentWeapon->GetMainWeapon() : nullptr;
  return !main || (weapon != main && weapon->GetHero() == main->GetHero());
}

}  // namespace keepward
