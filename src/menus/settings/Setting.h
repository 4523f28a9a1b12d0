#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "input/cursor/CursorStyle.h"

namespace keepward {

/// One row of the settings, by the value that the readers know it under.
enum class SettingKey {
  PermaTutorial = 0,
  AutoPause = 1,
  FollowHeroCamera = 2,
  MouseSensitivity = 3,
  PanSpeed = 4,
  ZoomSpeed = 5,
  UIScale = 6,
  CursorSize = 7,
  ScreenShake = 8,
  ScreenResolution = 9,
  FullScreenMode = 10,
  FrameLimit = 11,
  ObstaclesAmount = 12,
  VSync = 13,
  PostProcessing = 14,
  Contrast = 15,
  CursorLock = 16,
  QuickCast = 17,
  UnlockAll = 18,
  CameraFollowSpeed = 19,
  CursorStyle = 20,
  MusicVolume = 21,
  SoundsVolume = 22,
  ShowDamagePopups = 23,
  ShowAoEOnHover = 24,
  Dialogues = 25,
};
BOOST_DESCRIBE_ENUM(SettingKey, PermaTutorial, AutoPause, FollowHeroCamera, MouseSensitivity,
                    PanSpeed, ZoomSpeed, UIScale, CursorSize, ScreenShake, ScreenResolution,
                    FullScreenMode, FrameLimit, ObstaclesAmount, VSync, PostProcessing, Contrast,
                    CursorLock, QuickCast, UnlockAll, CameraFollowSpeed, CursorStyle, MusicVolume,
                    SoundsVolume, ShowDamagePopups, ShowAoEOnHover, Dialogues)

BOOST_DEFINE_ENUM_CLASS(SettingType, Toggle, Slider, Dropdown)

/// What a dropdown's option stands for.
using SettingOptionValue = std::variant<int, float, CursorStyle, DisplayMode, Resolution>;

/// One setting: the control of the panel that shows it, the key that keeps it in the preferences,
/// and what it changes in the game.
struct Setting {
  SettingKey Key = SettingKey::PermaTutorial;
  std::string PlayerPrefKey;
  SettingType Type = SettingType::Toggle;
  /// Toggle: 1 is on. Slider: the position from 0 to 1. Dropdown: the option's index.
  float DefaultValue = 0;
  // Only the control of `Type` is used, and it may be missing.
  Ref<::keepward::Dropdown> Dropdown;
  Ref<::keepward::Toggle> Toggle;
  Ref<::keepward::Slider> Slider;
  /// The slider's 0 to 1 is mapped onto this range.
  float SliderMapMin = 0;
  float SliderMapMax = 1;
  /// Built when the row loads, in the order shown; each text once.
  std::vector<std::pair<std::string, SettingOptionValue>> DropdownOptions;

  /// The rows whose option texts are translated.
  static bool IsLocalized(SettingKey key);

  /// Shows the stored value on the control and applies it.
  void Load();
  /// Stores the control's value and applies it.
  void Save();
  /// Applies the current value. A changed row applies the resolution; a loaded one only the first
  /// time in the game's life, so that a window the player has sized keeps its size.
  void Activate(bool changedByPlayer = false);
  float GetValue() const;
  /// The selected option's value, or the default as a float.
  SettingOptionValue GetSelectedValue() const;
  SettingOptionValue GetDropdownRawValue() const { return GetSelectedValue(); }
  void SetDropdownOptions();
  void PopulateDropdown();
  void UpdateSlicerValueText();
  /// The option texts again in the new language, with the stored choice. The settings manager
  /// calls it for the translated rows.
  void OnLanguageChanged();

  DESIGNER_FIELDS(Setting, Key, PlayerPrefKey, Type, DefaultValue, Dropdown, Toggle, Slider,
                  SliderMapMin, SliderMapMax)

 private:
  int StoredIndex() const;
};

}  // namespace keepward
