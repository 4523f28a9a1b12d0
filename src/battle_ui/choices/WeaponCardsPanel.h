#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class ConfirmUI;
class WeaponManager;
class WeaponSO;

/// Which of the three cards of a weapon panel a set-up or a choice concerns.
BOOST_DEFINE_ENUM_CLASS(WeaponPart, Main, Secondary, New)

/// A modal panel that puts a new weapon beside the two that the hero holds: three cards, new, main
/// and secondary, each with the weapon's picture, name, rarity, a price and its stats, the owned
/// ones with the new weapon's stats coloured against theirs. The kinds differ in their prices and
/// in what the cards' buttons do.
class WeaponCardsPanel : public Component, public IModalPanel {
 public:
  /// What breaking up a weapon pays in Gold: half its price, truncated.
  static int GetSalvageValue(const WeaponSO& weapon);

  bool IsShown() const;
  Ref<WeaponSO> GetNewWeapon() const { return newWeapon; }

  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  Ref<SceneObject> mainWeaponTransform;
  Ref<SceneObject> secondaryWeaponTransform;
  Ref<SceneObject> newWeaponTransform;

 protected:
  static constexpr float _salvageWeaponMultiplier = 0.5f;

  void Awake() override;
  void Start() override;

  /// Shows the panel with the three cards, pauses the game and raises the open event.
  void Open(Ref<WeaponSO> weapon);
  void HidePanel();
  /// The card's price text, its button and the rest; `compareTo` colours the stats.
  void SetUpWeaponCard(const Ref<SceneObject>& card, const Ref<WeaponSO>& weapon, WeaponPart part,
                       const Ref<WeaponSO>& compareTo);
  /// The price text of a card.
  virtual std::string GetPriceText(const WeaponSO& weapon, WeaponPart part) const = 0;
  /// Binds the card's first button.
  virtual void SetUpButton(const Ref<SceneObject>& card, const Ref<WeaponSO>& weapon,
                           WeaponPart part) = 0;
  /// Whether a card without a weapon hides rather than shows nothing.
  virtual bool HidesEmptyCards() const { return false; }

  Ref<SceneObject> panel;
  Ref<WeaponManager> weaponManager;
  Ref<ConfirmUI> confirmUI;
  Ref<WeaponSO> newWeapon;

  DESIGNER_FIELDS(WeaponCardsPanel, mainWeaponTransform, secondaryWeaponTransform,
                  newWeaponTransform)
};

}  // namespace keepward
