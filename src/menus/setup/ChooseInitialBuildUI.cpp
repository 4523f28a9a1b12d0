#include "menus/setup/ChooseInitialBuildUI.h"

#include "abilities/data/RelicSO.h"
#include "core/contracts/ITooltipDisplayable.h"
#include "defenders/data/HeroClassSO.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/WeaponSkinChanger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "run/StartRunDecisions.h"

namespace keepward {

namespace {

/// Shows an item in a panel of the setup: its picture, its name, and its tooltip.
void ShowItem(const Ref<SceneObject>& panel, const Ref<ITooltipDisplayable>& item,
              const std::string& name) {
  if (!panel || !item) return;
  if (const auto image = panel->Find("Image")) {
    if (const auto picture = image->GetComponent<Image>()) picture->SetSprite(item->GetImage());
  }
  if (const auto label = panel->Find("Name")) {
    if (const auto text = label->GetComponent<Text>()) text->SetText(name);
  }
  if (const auto filler = panel->GetComponentInChildren<TooltipFiller>(Inactive::Include))
    filler->SetDisplayable(item, 0, Rarity::None, true);
  if (const auto filler = panel->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include))
    filler->SetDisplayable(item, 0, true);
}

}  // namespace

void ChooseInitialBuildUI::Awake() {
  _button = GetComponent<Button>();
  if (!_button) return;
  _button->OnClick.Subscribe(this, &ChooseInitialBuildUI::SelectBuild);
  if (const auto parent = Owner().Parent())
    _buttonBrothers = parent->GetComponentsInChildren<Button>(Inactive::Include);
}

void ChooseInitialBuildUI::OnEnable() {
  // A row shown again gives the run back the build that it shows as chosen, whichever row was
  // shown meanwhile. A row shown for the first time has no choice yet; starting makes it.
  if (_button && !_button->IsInteractable()) SelectBuild();
}

void ChooseInitialBuildUI::Start() {
  if (_startsSelected) SelectBuild();
}

void ChooseInitialBuildUI::SelectBuild() {
  if (!_heroClassSO) return;
  const Ref<WeaponSO> weapon = _heroClassSO->_weapon;
  const Ref<RelicSO> relic = _heroClassSO->_relic;
  if (const auto decisions = StartRunDecisions::Instance) {
    decisions->StartingRelic = relic;
    decisions->StartingWeapon = weapon;
  }
  if (_buildName) _buildName->SetText(_heroClassSO->_titleLocalizedString.Get());
  if (weapon) ShowItem(_weaponTransform, weapon.As<ITooltipDisplayable>(), weapon->GetTitle());
  if (relic) ShowItem(_relicTransform, relic.As<ITooltipDisplayable>(), relic->GetTitle());
  for (const Ref<Button>& brother : _buttonBrothers)
    if (brother) brother->SetInteractable(brother != _button);
  if (_button) _button->SetInteractable(false);
  // A hidden preview is dressed when it is shown, by the build chosen then.
  if (weaponSkinChanger && weapon && weaponSkinChanger->GetObject()->IsActiveInHierarchy())
    weaponSkinChanger->ChangeWeapon(weapon->GetWeaponType());
  const std::string tip = _heroClassSO->_tipLocalizedString.Get();
  if (_tipTooltip) _tipTooltip->SetText("BodyText", tip);
  if (_tipText) _tipText->SetText(tip);
}

}  // namespace keepward
