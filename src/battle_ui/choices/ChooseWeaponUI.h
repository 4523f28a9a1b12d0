#pragma once

#include "battle_ui/ChooseUI.h"
#include "defenders/data/WeaponSO.h"

namespace keepward {

class UIManager;
class WeaponManager;

/// A free choice of a weapon from a list that the designer sets, leaving out the one in the hero's
/// hand and those of other heroes. Nothing in a run opens it; a developer opens it with a key
/// inside the editor.
class ChooseWeaponUI : public ChooseUI {
 public:
  std::vector<Ref<WeaponSO>> listWeaponOptions;

 protected:
  void Awake() override;
  void Update() override;
  bool IsValidOption(const Ref<IDisplayable>& option) override;
  int GetCost(const Ref<IDisplayable>& /*option*/) override { return 0; }

 private:
  Ref<WeaponManager> heroCurrentWeapon;
  Ref<UIManager> managerUI;

  DESIGNER_FIELDS(ChooseWeaponUI, listWeaponOptions)
};

}  // namespace keepward
