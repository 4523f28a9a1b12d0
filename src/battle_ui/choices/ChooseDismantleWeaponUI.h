#pragma once

#include "battle_ui/choices/WeaponCardsPanel.h"

namespace keepward {

class FeedbackPlayer;

/// The choice of which of three weapons to break up, when the hero obtains one while carrying
/// two: the new one or either that he holds. Each card asks for a confirmation; the weapon broken
/// up pays half its price in Gold, which flies from its card, and a new weapon takes the place of
/// an owned one broken up. There is no way out but a choice.
class ChooseDismantleWeaponUI final : public WeaponCardsPanel {
 public:
  /// A weapon that arrives while a choice is on screen waits for it to end.
  void ShowDismantleWeaponUI(Ref<WeaponSO> weapon);
  /// Carries out a confirmed choice of that card.
  void OnSelectWeapon(Ref<SceneObject> weaponTrasform, Ref<WeaponSO> weapon, WeaponPart weaponPart);
  void DismantleMainWeapon();
  void DismantleSecondaryWeapon();
  void CloseUI();

  /// May be absent.
  Ref<FeedbackPlayer> onDismantleFeedbacks;

 private:
  void Update() override;
  std::string GetPriceText(const WeaponSO& weapon, WeaponPart part) const override;
  void SetUpButton(const Ref<SceneObject>& card, const Ref<WeaponSO>& weapon,
                   WeaponPart part) override;

  /// The developer's next test weapon, "Sword_1" to "Sword_4".
  int i = 1;
  std::vector<Ref<WeaponSO>> waitingWeapons;

  DESIGNER_FIELDS(ChooseDismantleWeaponUI, onDismantleFeedbacks)
};

}  // namespace keepward
