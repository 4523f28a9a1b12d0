#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

class Button;

/// Shows one of its child panels at a time, and locks the buttons of the menu behind while one is
/// shown. The cancel input closes the panels, but only when there is a menu behind to go back to.
class UISwitcher final : public Component {
 public:
  /// A panel that is not a child of this switcher is ignored.
  void SwitchTo(Ref<SceneObject> panel);
  /// The child at that position, for a button that names its panel by number.
  void SwitchToChild(int index) {
    if (index >= 0 && index < GetObject()->ChildCount()) SwitchTo(GetObject()->Child(index));
  }
  /// Parts of the menu behind, such as its title, that would show through the panels.
  std::vector<Ref<SceneObject>> hiddenWhileOpen;
  /// The default panel, or none at all when there is no default.
  void SwitchToDefault();
  /// Hides every panel and unlocks the menu behind; does nothing without a menu behind.
  void CloseAll();
  /// Only the buttons now shown below the menu behind.
  void DeActivateAllMainUIButtons() { SetMainUIButtonsInteractable(false); }
  void ActivateAllMainUIButtons() { SetMainUIButtonsInteractable(true); }

  /// Raised after `SwitchTo` showed a panel.
  Event<> OnSwitchTab;

  Ref<SceneObject> defaultDisplay;
  Ref<SceneObject> mainUI;
  std::vector<Ref<Button>> interactableButtons;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetMainUIButtonsInteractable(bool interactable);
  void HandleCancel();
  /// An open list of a shown panel takes the cancel for itself.
  bool IsAnyShownDropdownOpen() const;

  bool subscribedToInput = false;

  DESIGNER_FIELDS(UISwitcher, defaultDisplay, mainUI, interactableButtons, hiddenWhileOpen)
};

/// Cycles through its child panels with the previous-tab and next-tab input, wrapping around, and
/// keeps a row of tab buttons in step: the current tab's button is the one that cannot be pressed.
class LeftRightUISwitcher final : public Component {
 public:
  void SwitchToNext() { Step(+1); }
  void SwitchToPrevious() { Step(-1); }
  /// A panel that is not a child of this switcher is ignored. The tab buttons are left as they are.
  void SwitchTo(Ref<SceneObject> panel);
  /// The child at that position, with the tab buttons kept in step, for a tab button.
  void SwitchToChild(int index);
  Ref<SceneObject> GetCurrentPanel() const;
  int GetCurrentIndex() const { return currentUIIdx; }
  void UpdateInteractableButtons();

  /// Raised after every change of tab.
  Event<> OnSwitchTab;

  Ref<SceneObject> defaultDisplay;
  bool _changeTabOnKey = true;
  /// Button k belongs to child k.
  std::vector<Ref<Button>> _interactableButtons;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Step(int direction);
  void HandleNextTab();
  void HandlePreviousTab();

  int nUIs = 0;
  int currentUIIdx = 0;
  bool subscribedToInput = false;

  DESIGNER_FIELDS(LeftRightUISwitcher, defaultDisplay, _changeTabOnKey, _interactableButtons)
};

}  // namespace keepward
