#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

class Button;
class ConfirmUI;
class FeedbackPlayer;
class Image;
class Text;
class TooltipFiller;
class WeaponListSO;
class WeaponManager;
class WeaponSO;

/// A card of the merchant's forge for one of the hero's two weapons: it shows the weapon the forge
/// would make of it, one level up, with its price, and forges it for Gold once the player has
/// confirmed. A weapon at its kind's highest level shows "MAX" and cannot be forged; so can none
/// whose next level the catalogue lacks, for forging it would hand back the same weapon. The card
/// follows the hero's weapons, and is hidden for a slot without one.
class ForgeSlotUI final : public Component {
 public:
  static constexpr float FORGE_COST_MULTIPLIER = 1.5f;

  /// Refreshes the card for the slot's weapon.
  void SetUpWeapon();
  void SetupWeapon(const Ref<WeaponSO>& weapon);
  void SetUpVisuals(const Ref<WeaponSO>& weapon);
  void SetUpPurchaseButtons();
  void ShowButtonAffordable();
  /// Pays and hands the forged weapon to the hero.
  void PurchaseItem();

  /// c x 1.5 x (1 - discount), rounded half away from zero.
  static int ForgeCost(int basePrice, float discount);

  Ref<WeaponSO> GetUpgradedWeapon() const { return upgradedWeapon; }
  int GetWeaponCost() const { return weaponCost; }
  bool IsAtMax() const { return isAtMax; }

  /// The main weapon, or else the secondary one.
  bool IsMainWeapon = true;
  Ref<Image> iconField;
  /// Optional: the name of the weapon the forge would make.
  Ref<Text> nameField;
  Ref<Text> forgeLevelField;
  Ref<Text> costField;
  /// Shown only at the highest level.
  Ref<SceneObject> maxLevelField;
  Ref<FeedbackPlayer> onForgeFeedbacks;

 private:
  void Awake() override;
  void Start() override;

  void ConfirmForge();

  Ref<WeaponListSO> allWeapons;
  Ref<WeaponManager> weaponManager;
  std::vector<Ref<Button>> allPurchaseButtons;
  Ref<TooltipFiller> tooltip;
  Ref<ConfirmUI> confirmUI;
  Ref<WeaponSO> upgradedWeapon;
  int weaponCost = 0;
  bool isAtMax = false;

  DESIGNER_FIELDS(ForgeSlotUI, IsMainWeapon, iconField, nameField, forgeLevelField, costField,
                  maxLevelField, onForgeFeedbacks)
};

}  // namespace keepward
