/*
 * Shows one child panel at a time by activating it and deactivating its siblings. The first
 * switcher works over an optional menu: opening a panel locks that menu's buttons, and closing the
 * panels, also through the cancel input, unlocks them. The second cycles through its children by
 * an index that stepping, switching and the tab buttons share. Both subscribe to the input in
 * Start and remember it, so that OnDestroy undoes only a subscription that was made.
 */
#include "menus/switchers/UISwitcher.h"

#include "engine/scene/Find.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "input/GameInput.h"
#include "menus/ConfirmUI.h"

namespace keepward {

namespace {

bool IsChildOf(const Ref<SceneObject>& panel, const SceneObject& parent) {
  return panel && panel->Parent() && panel->Parent().Get() == &parent;
}

}  // namespace

void UISwitcher::Start() {
  SwitchToDefault();
  if (const auto input = GameInput::Instance) {
    input->OnCancelUIAction.Subscribe(this, &UISwitcher::HandleCancel);
    subscribedToInput = true;
  }
}

void UISwitcher::OnDestroy() {
  if (subscribedToInput && GameInput::Instance)
    GameInput::Instance->OnCancelUIAction.Unsubscribe(this);
}

void UISwitcher::SwitchTo(Ref<SceneObject> panel) {
  // Checked before anything changes: no child equals a foreign panel, so the loop below would hide
  // them all.
  if (!IsChildOf(panel, *GetObject())) return;
  for (const auto& child : GetObject()->Children()) child->SetActive(child == panel);
  // The menu is locked before parts of it are hidden, because the lock reaches only buttons that
  // are still shown.
  if (mainUI) DeActivateAllMainUIButtons();
  for (const auto& part : hiddenWhileOpen)
    if (part) part->SetActive(false);
  // Comes after the lock, so that a button which is in the menu behind and also in this list stays
  // usable.
  for (const auto& button : interactableButtons)
    if (button) button->SetInteractable(true);
  OnSwitchTab.Raise();
}

void UISwitcher::SwitchToDefault() {
  if (defaultDisplay) {
    SwitchTo(defaultDisplay);
  } else {
    CloseAll();
  }
}

void UISwitcher::CloseAll() {
  if (!mainUI) return;
  for (const auto& child : GetObject()->Children()) child->SetActive(false);
  // The hidden parts return before the unlocking, which would otherwise miss the buttons inside
  // them.
  for (const auto& part : hiddenWhileOpen)
    if (part) part->SetActive(true);
  ActivateAllMainUIButtons();
}

void UISwitcher::SetMainUIButtonsInteractable(bool interactable) {
  if (!mainUI) return;
  for (const auto& button : mainUI->GetComponentsInChildren<Button>())
    button->SetInteractable(interactable);
}

bool UISwitcher::IsAnyShownDropdownOpen() const {
  for (const auto& dropdown : GetObject()->GetComponentsInChildren<Dropdown>())
    if (dropdown->IsExpanded()) return true;
  return false;
}

void UISwitcher::HandleCancel() {
  // The subscription lasts from Start to OnDestroy, so the cancel also arrives while the switcher
  // is hidden and must be ignored then.
  if (!GetObject()->IsActiveInHierarchy()) return;
  if (IsAnyShownDropdownOpen()) return;
  // A question over the panels takes the cancel as its answer.
  if (const Ref<ConfirmUI> question = FindOfType<ConfirmUI>(); question && question->IsShown()) {
    return;
  }
  CloseAll();
}

void LeftRightUISwitcher::Awake() {
  // Step wraps on this count, which is taken once, as the switcher wakes.
  nUIs = GetObject()->ChildCount();
  if (!defaultDisplay && nUIs > 0) defaultDisplay = GetObject()->Child(0);
  // A default that is not a child here has no usable sibling index, so the cycle begins at child
  // 0.
  currentUIIdx = IsChildOf(defaultDisplay, *GetObject()) ? defaultDisplay->SiblingIndex() : 0;
}

void LeftRightUISwitcher::Start() {
  if (defaultDisplay) defaultDisplay->SetActive(true);
  // The row of tabs shows from the first the tab that is open.
  UpdateInteractableButtons();
  if (const auto input = GameInput::Instance) {
    input->OnUINextTabAction.Subscribe(this, &LeftRightUISwitcher::HandleNextTab);
    input->OnUIPrevTabAction.Subscribe(this, &LeftRightUISwitcher::HandlePreviousTab);
    subscribedToInput = true;
  }
}

void LeftRightUISwitcher::OnDestroy() {
  if (!subscribedToInput || !GameInput::Instance) return;
  GameInput::Instance->OnUINextTabAction.Unsubscribe(this);
  GameInput::Instance->OnUIPrevTabAction.Unsubscribe(this);
}

void LeftRightUISwitcher::Step(int direction) {
  if (nUIs <= 0) return;
  if (const auto shown = GetObject()->Child(currentUIIdx)) shown->SetActive(false);
  // Adding nUIs keeps the sum from going negative, as % would keep the sign: with 3 panels, a step
  // of -1 from 0 gives (3 + 0 - 1) % 3 = 2, and +1 from 2 gives 6 % 3 = 0.
  currentUIIdx = (nUIs + currentUIIdx + direction) % nUIs;
  if (const auto shown = GetObject()->Child(currentUIIdx)) shown->SetActive(true);
  UpdateInteractableButtons();
  OnSwitchTab.Raise();
}

void LeftRightUISwitcher::SwitchTo(Ref<SceneObject> panel) {
  if (!IsChildOf(panel, *GetObject())) return;
  for (const auto& child : GetObject()->Children()) child->SetActive(child == panel);
  // Keeps the index true to the shown panel, so that the next Step hides this one and goes on from
  // here.
  currentUIIdx = panel->SiblingIndex();
  OnSwitchTab.Raise();
}

void LeftRightUISwitcher::SwitchToChild(int index) {
  if (index < 0 || index >= GetObject()->ChildCount()) return;
  SwitchTo(GetObject()->Child(index));
  UpdateInteractableButtons();
}

Ref<SceneObject> LeftRightUISwitcher::GetCurrentPanel() const {
  if (currentUIIdx < 0 || currentUIIdx >= GetObject()->ChildCount()) return nullptr;
  return GetObject()->Child(currentUIIdx);
}

void LeftRightUISwitcher::UpdateInteractableButtons() {
  // A row with fewer buttons than tabs has no button to lock for the later tabs.
  if (_interactableButtons.empty() || currentUIIdx >= static_cast<int>(_interactableButtons.size()))
    return;
  for (int k = 0; k < static_cast<int>(_interactableButtons.size()); ++k)
    if (const auto& button = _interactableButtons[k]) button->SetInteractable(k != currentUIIdx);
}

void LeftRightUISwitcher::HandleNextTab() {
  // The input is heard even while the row is hidden, hence the check that it is active.
  if (_changeTabOnKey && GetObject()->IsActiveInHierarchy()) SwitchToNext();
}

void LeftRightUISwitcher::HandlePreviousTab() {
  if (_changeTabOnKey && GetObject()->IsActiveInHierarchy()) SwitchToPrevious();
}

}  // namespace keepward
