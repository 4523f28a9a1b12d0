#pragma once

#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class Dropdown;
class LeftRightUISwitcher;

/// Walks the settings screen: its rows strictly up and down, every row but a slider right to the
/// reset button, and nothing at all while an opened dropdown's list holds the selection. On the
/// controls page the plain graph applies.
class SettingsUINavigation final : public MenuUINavigation {
 public:
  /// The page whose rows are walked with the plain graph.
  static constexpr std::string_view kControlsPanel = "ControlsPanel";
  /// How long an opened dropdown is given to show its list, in seconds of real time.
  static constexpr float kDropdownOpenSeconds = 0.1f;

  /// A dropdown that was opened is tracked until its list is seen closed.
  bool IsInDropdown() const { return _currentDropdown || _isInDropdown; }
  /// Stops tracking a dropdown whose list has closed.
  void UpdateDropdownState();

  void BuildNavigationGraph() override;
  Ref<SceneObject> GetNeighbor(const Ref<SceneObject>& element, Direction direction) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleSwitchTab() { ActivateMenuUINavigation(true); }
  void HandleAccept();
  Routine CheckDropdownOpenSoon();
  void CheckDropdownOpen();
  bool IsListed(const Ref<SceneObject>& element) const;

  Ref<SceneObject> _resetDefaultsGO;
  Ref<SceneObject> _quitGO;
  Ref<Dropdown> _currentDropdown;
  bool _isInDropdown = false;
  Ref<LeftRightUISwitcher> _leftRightUISwitcher;
  bool subscribedToInput = false;

  DESIGNER_FIELDS(SettingsUINavigation, _resetDefaultsGO, _quitGO)
};

/// Closes the settings screen on the cancel input, unless an open dropdown takes the cancel.
class SettingsUIInputController final : public Component {
 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void HandleCancel();

  Ref<SettingsUINavigation> navigation;
  bool subscribedToInput = false;
};

}  // namespace keepward
