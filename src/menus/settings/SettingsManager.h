#pragma once

#include <map>
#include <vector>

#include "engine/platform/Failure.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/Notices.h"
#include "engine/ui/widgets/Button.h"
#include "input/IModalPanel.h"
#include "menus/settings/Setting.h"

namespace keepward {

/// Owns the settings of its scene: each row shows its stored value on its control when the scene
/// starts, and is stored and applied whenever the player changes it. Readers ask the getters and
/// read again on `OnPreferenceChanged`.
/// Its panel pauses the game while open, puts every row back to its default, keeps the chosen
/// language and asks before everything is unlocked.
class SettingsManager final : public Component, public IModalPanel, public ICancelHandler {
 public:
  static inline Ref<SettingsManager> Instance;

  bool ShouldLockCursor() const { return IsOn(SettingKey::CursorLock, false); }
  bool ShouldUseQuickCast() const { return IsOn(SettingKey::QuickCast, false); }
  bool ShouldFollowHeroCamera() const { return IsOn(SettingKey::FollowHeroCamera, false); }
  /// Whether the level camera always follows the hero.
  bool ShouldCameraFollowPlayer() const { return IsOn(SettingKey::FollowHeroCamera, false); }
  /// Whether the tower menu pauses the game.
  bool ShouldAutoPauseTowerUI() const { return IsOn(SettingKey::AutoPause, false); }
  float GetCameraZoomStrength() const { return ValueOf(SettingKey::ZoomSpeed, 1); }
  /// The share of the way to the hero that the camera covers in a frame.
  float GetCameraFollowSpeed() const { return ValueOf(SettingKey::CameraFollowSpeed, 1); }
  /// World units a second of the camera's scrolling.
  float GetCameraScrollSpeed() const { return ValueOf(SettingKey::PanSpeed, 1); }
  float GetUIScaleFactor() const { return ValueOf(SettingKey::UIScale, 1); }
  /// Scales every shake of the camera.
  float GetCameraShakeStrength() const { return ValueOf(SettingKey::ScreenShake, 1); }
  /// How many obstacles a map gets, 1 being the usual amount.
  float GetObstaclesQuantityProb() const { return ValueOf(SettingKey::ObstaclesAmount, 1); }
  CursorStyle GetCursorStyle() const;
  int GetCursorSize() const { return static_cast<int>(ValueOf(SettingKey::CursorSize, 1)); }
  bool ShouldSpawnDamagePopups() const { return IsOn(SettingKey::ShowDamagePopups, true); }
  bool ShouldShowAoEOnHover() const { return IsOn(SettingKey::ShowAoEOnHover, true); }
  /// 1 always shows the story dialogues, 2 skips those seen, 3 skips them all.
  int GetDialoguesBehaviour() const { return static_cast<int>(ValueOf(SettingKey::Dialogues, 0)); }

  /// The row of that key once it is ready, or null.
  Setting* Row(SettingKey key);
  bool IsReady() const { return ready; }

  /// Shows the panel and stops the game; the panel counter restarts it once the panel closes.
  void OpenSettings();
  /// Does nothing where the scene keeps the panel shown.
  void CloseSettings();
  bool IsPanelActive() const { return _panel && _panel->IsActiveSelf(); }
  bool IsOpen() const { return IsPanelActive(); }
  /// Escape or the gamepad's east button, while a control of the panel is selected.
  void OnCancel() override { CloseSettings(); }

  /// Every row back to its default, stored and applied as if the player had set it.
  void ResetToDefaults();
  /// Picks the language at that place of the list and remembers it under "LanguageIdx".
  void ChangeLanguage(int index);
  /// The language list shows the language now in use.
  void SetCurrentLanguageLocale();
  void ShowHideLanguageBox(int index);
  void InitializeLanguageDropdown();
  /// Switching the unlock-all row on asks whether the player means it; a "no" switches it off.
  void OnUnlockAllToggleRequested(Setting& setting);
  void RevertUnlockAllToggle(Setting& setting);

  /// The languages in the order of the list, the same order as the locales.
  static const std::vector<std::string_view>& LanguageNames();

  /// Raised once all rows are loaded, and after each change of a row.
  Event<> OnPreferenceChanged;
  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

 private:
  void Awake() override;
  void Start() override;
  void CheckContent() const override;
  void InitializeAllSettings();
  void AddListenerToSetting(Setting& setting);
  void HandleLocaleChanged();
  void FollowVolumes();

  const Setting* Find(SettingKey key) const;
  bool IsOn(SettingKey key, bool notReady) const;
  float ValueOf(SettingKey key, float notReady) const;

  /// In the order that they load.
  std::vector<Setting> settings;
  Ref<Button> resetToDefaultPreferencesButton;
  Ref<Dropdown> languageDropdown;
  /// A note of the panel that any change of language hides.
  Ref<SceneObject> _languageMessageBox;
  /// Hidden while closed.
  Ref<SceneObject> _panel;
  /// False where the scene shows and hides the panel itself: it stays as the scene leaves it.
  bool _shouldClosePanel = true;
  std::map<SettingKey, Setting*> _settingsDict;
  bool ready = false;
  /// An opening has been raised and no closing since.
  bool openingTold = false;

  DESIGNER_FIELDS(SettingsManager, settings, resetToDefaultPreferencesButton, languageDropdown,
                  _languageMessageBox, _panel, _shouldClosePanel)
};

}  // namespace keepward
