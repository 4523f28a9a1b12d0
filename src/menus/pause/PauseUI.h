#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Button;
class ConfirmUI;
class RunMenuUI;
class SettingsManager;

/// The pause menu of a level and of the walk between two maps. Escape or the gamepad's Start opens
/// it over the paused game and closes it again; it resumes, restarts the level, restarts the wave,
/// surrenders the run, opens the settings and the run book, or leaves for the main menu. Restarting
/// the wave, surrendering and leaving ask first. While a question is on screen the menu itself is
/// closed; the question counts as a panel, so the game stays paused.
class PauseUI final : public Component, public IModalPanel {
 public:
  /// Opens the menu when it is closed and closes it when it is open; nothing before the level is
  /// started or restored.
  void TogglePause();
  /// What the pause input does.
  void OnPause() { TogglePause(); }
  /// Destroys every object of every scene, the kept ones too, and goes straight to the main menu.
  static void Quit();

  bool IsOpen() const { return isOpen; }

  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  /// The child "Panel", shown while the menu is open; found when the menu starts.
  Ref<SceneObject> pauseUI;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Finds the panel, binds the buttons and hides the panel.
  void InitialisePauseUI();
  Routine HidePanelAtEndOfFrame();
  void Bind(std::string_view name, void (PauseUI::*action)());
  void HandleCancelUI();

  void Resume();
  void Restart();
  void RestartWave();
  void Surrender();
  void QuitToMainMenu();
  void OpenSettings();
  void OpenBook();

  Ref<ConfirmUI> confirmUI;
  Ref<SettingsManager> settingsManager;
  Ref<RunMenuUI> runMenuUI;
  bool isOpen = false;
  bool subscribedToInput = false;
  /// The frames in which the menu opened and a panel over it closed: a cancel in such a frame is
  /// the press that did it, heard a second time.
  int64_t _openedOnFrame = -1;
  int64_t _panelOverClosedOnFrame = -1;
};

}  // namespace keepward
