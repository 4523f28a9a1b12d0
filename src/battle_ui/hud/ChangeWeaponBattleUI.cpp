/*
 * Keeps the two weapon slots in step with the hero's weapon manager and tells a swap from other
 * changes by comparing weapon ids. UpdateWeaponImages draws the slots and records the ids it drew,
 * and HandleWeaponChanged holds the next change against them. A click on a button only asks the
 * manager to swap, and the redraw comes back through OnWeaponChanged. Start draws once by hand, so
 * the first change already has ids to be compared with.
 */
#include "battle_ui/hud/ChangeWeaponBattleUI.h"

#include "battle_ui/hud/HudPrompts.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {
namespace {

Ref<Image> WeaponImageOf(const Ref<SceneObject>& slot) {
  const auto picture = FindDescendant(slot, "WeaponImg");
  return picture ? picture->GetComponent<Image>() : nullptr;
}

Ref<TooltipFiller> TooltipOf(const Ref<SceneObject>& slot) {
  return slot ? slot->GetComponentInChildren<TooltipFiller>(Inactive::Include) : nullptr;
}

}  // namespace

void ChangeWeaponBattleUI::Awake() {
  if (const auto hero = FindWithTag("Player")) weaponManager = hero->GetComponent<WeaponManager>();
  mainWeaponTooltip = TooltipOf(mainWeaponTransform);
  secondaryWeaponTooltip = TooltipOf(secondaryWeaponTransform);
  if (weaponManager) {
    weaponManager->OnWeaponChanged.Subscribe(this, &ChangeWeaponBattleUI::HandleWeaponChanged);
  }
  for (const Ref<Button>& button : changeWeaponButtons) {
    if (!button) continue;
    // The button is captured along with the panel, since the handler has to know which of the
    // buttons was pressed.
    button->OnClick.Subscribe(this, [this, button] { HandleSwapClicked(button); });
  }
}

void ChangeWeaponBattleUI::Start() {
  if (const auto input = GameInput::Instance) {
    input->OnKeyBindingChanged.Subscribe(this, &ChangeWeaponBattleUI::UpdateKeyBinding);
    // A change of device also alters the prompt, as the text of the binding is read anew for it.
    input->OnGameDeviceChanged.Subscribe(this, &ChangeWeaponBattleUI::UpdateKeyBinding);
  }
  UpdateKeyBinding();
  UpdateWeaponImages();
}

void ChangeWeaponBattleUI::UpdateKeyBinding() {
  const auto input = GameInput::Instance;
  ShowKeyPrompt(changeWeaponKeyBinding, input ? input->GetBindingTextRaw(Binding::SwapWeapon) : "");
}

// Subscribed only when the weapon manager was found, so it is used here without a check.
void ChangeWeaponBattleUI::HandleWeaponChanged() {
  const auto main = weaponManager->GetMainWeapon();
  const auto secondary = weaponManager->GetSecondaryWeapon();
  const std::string mainId = main ? main->weaponId : "";
  const std::string secondaryId = secondary ? secondary->weaponId : "";
  // A swap changes both ids: sword and bow become bow and sword. Replacing only the sword with an
  // axe leaves the secondary id alone, and a first secondary weapon finds the last id still empty,
  // so both are redrawn at once. Replacing both weapons in one change would count as a swap.
  const bool isSwap = !lastSecondaryWeaponId.empty() && mainId != lastMainWeaponId &&
                      secondaryId != lastSecondaryWeaponId;
  if (isSwap && onSwapWeaponFeedbacks) {
    // The feedback redraws the slots when the pictures are out of sight.
    onSwapWeaponFeedbacks->Play();
    // The recorded ids stay those of the old arrangement until UpdateWeaponImages is called.
    // Without a feedback player a swap falls through to the direct redraw.
    return;
  }
  UpdateWeaponImages();
}

void ChangeWeaponBattleUI::UpdateWeaponImages() {
  if (!weaponManager) return;
  if (const auto main = weaponManager->GetMainWeapon()) {
    if (const auto image = WeaponImageOf(mainWeaponTransform)) {
      image->SetColor(Color{1, 1, 1, 1});
      image->SetSprite(main->sprite);
    }
    if (mainWeaponTooltip) {
      mainWeaponTooltip->SetDisplayable(main.As<ITooltipDisplayable>(), main->level, Rarity::None,
                                        true);
    }
    // Recorded together with the drawing, so the id names the weapon whose picture was last put in
    // the slot.
    lastMainWeaponId = main->weaponId;
  }

  const auto secondary = weaponManager->GetSecondaryWeapon();
  if (secondaryWeaponTooltip) {
    if (const auto trigger = secondaryWeaponTooltip->GetComponent<TooltipTrigger>()) {
      // Switched off for an empty slot, so hovering it does not bring up the tooltip of a weapon
      // no longer held.
      trigger->SetEnabled(bool(secondary));
    }
  }
  const auto image = WeaponImageOf(secondaryWeaponTransform);
  if (!secondary) {
    // The picture is hidden by zero alpha and its object stays active, which is why the filled
    // case below has to set the colour back to opaque.
    if (image) image->SetColor(Color{1, 1, 1, 0});
    return;
  }
  if (image) {
    image->SetColor(Color{1, 1, 1, 1});
    image->SetSprite(secondary->sprite);
  }
  if (secondaryWeaponTooltip) {
    secondaryWeaponTooltip->SetDisplayable(secondary.As<ITooltipDisplayable>(), secondary->level,
                                           Rarity::None, true);
  }
  lastSecondaryWeaponId = secondary->weaponId;
}

void ChangeWeaponBattleUI::HandleSwapClicked(Ref<Button> button) {
  if (weaponManager) weaponManager->SwapMainSecondaryWeapons();
  // Taken out of the selection, so that the keys that walk the hero do not press it again.
  if (!button) return;
  button->SetInteractable(false);
  button->SetInteractable(true);
}

}  // namespace keepward
