#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Button;
class FeedbackPlayer;
class Text;
class TooltipFiller;
class WeaponManager;

/// The hero's two weapons on the HUD, with the key that swaps them and buttons that do the same.
/// A swap plays a feedback, which redraws the slots when it is ready to; any other change of
/// weapon redraws them at once.
class ChangeWeaponBattleUI final : public Component {
 public:
  /// Both slots from the hero's weapons.
  void UpdateWeaponImages();

  /// Each holds a button with a child "WeaponImg", and a `TooltipFiller`.
  Ref<SceneObject> mainWeaponTransform;
  Ref<SceneObject> secondaryWeaponTransform;
  Ref<Text> changeWeaponKeyBinding;
  std::vector<Ref<Button>> changeWeaponButtons;
  Ref<FeedbackPlayer> onSwapWeaponFeedbacks;

 private:
  void Awake() override;
  void Start() override;

  void HandleWeaponChanged();
  void UpdateKeyBinding();
  void HandleSwapClicked(Ref<Button> button);

  Ref<WeaponManager> weaponManager;
  Ref<TooltipFiller> mainWeaponTooltip;
  Ref<TooltipFiller> secondaryWeaponTooltip;
  std::string lastMainWeaponId;
  std::string lastSecondaryWeaponId;

  DESIGNER_FIELDS(ChangeWeaponBattleUI, mainWeaponTransform, secondaryWeaponTransform,
                  changeWeaponKeyBinding, changeWeaponButtons, onSwapWeaponFeedbacks)
};

}  // namespace keepward
