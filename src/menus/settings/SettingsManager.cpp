#include "menus/settings/SettingsManager.h"

#include <set>
#include <utility>

#include "core/util/CustomDebug.h"
#include "engine/content/LocalizationTables.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "menus/ConfirmUI.h"
#include "menus/settings/GameOptions.h"

namespace keepward {

// The last manager to wake answers for the game.
void SettingsManager::Awake() {
  Instance = this;
  CustomDebug::Log("Settings: waiting for the texts before loading {} rows", settings.size());
  _settingsDict.clear();
  if (resetToDefaultPreferencesButton) {
    resetToDefaultPreferencesButton->OnClick.Subscribe(this, [this] { ResetToDefaults(); });
  }
  const AsyncResult<bool> texts = LocalizationTables::Initialization();
  if (texts.IsDone()) {
    InitializeAllSettings();
  } else {
    texts.OnDone().Subscribe(this, [this] { InitializeAllSettings(); });
  }
}

void SettingsManager::Start() {
  if (_shouldClosePanel && _panel) _panel->SetActive(false);
}

void SettingsManager::CheckContent() const {
  std::set<SettingKey> seen;
  for (const Setting& setting : settings) {
    if (!seen.insert(setting.Key).second) {
      throw Failure(fmt::format("the setting {} has two rows",
                                boost::describe::enum_to_string(setting.Key, "?")));
    }
    if (setting.PlayerPrefKey.empty()) {
      throw Failure(fmt::format("the setting {} needs the key that stores it",
                                boost::describe::enum_to_string(setting.Key, "?")));
    }
  }
}

// Loading comes before the listeners, so that it neither stores a row again nor tells anyone.
void SettingsManager::InitializeAllSettings() {
  if (ready) return;
  for (Setting& setting : settings) {
    setting.Load();
    AddListenerToSetting(setting);
    _settingsDict[setting.Key] = &setting;
  }
  LocalizationTables::OnLocaleChanged().Subscribe(this, &SettingsManager::HandleLocaleChanged);
  GameOptions::Get().OnVolumeChanged.Subscribe(this, &SettingsManager::FollowVolumes);
  ready = true;
  InitializeLanguageDropdown();
  OnPreferenceChanged.Raise();
}

void SettingsManager::AddListenerToSetting(Setting& setting) {
  Setting* row = &setting;
  switch (setting.Type) {
    case SettingType::Toggle:
      if (!setting.Toggle) return;
      setting.Toggle->OnValueChanged.Subscribe(this, [this, row](bool) {
        if (row->Key == SettingKey::UnlockAll) OnUnlockAllToggleRequested(*row);
        row->Save();
        OnPreferenceChanged.Raise();
      });
      break;
    case SettingType::Slider:
      if (!setting.Slider) return;
      setting.Slider->OnValueChanged.Subscribe(this, [this, row] {
        row->Save();
        OnPreferenceChanged.Raise();
      });
      break;
    case SettingType::Dropdown:
      if (!setting.Dropdown) return;
      setting.Dropdown->OnValueChanged.Subscribe(this, [this, row] {
        row->Save();
        OnPreferenceChanged.Raise();
      });
      break;
  }
}

void SettingsManager::HandleLocaleChanged() {
  for (Setting& setting : settings) {
    if (Setting::IsLocalized(setting.Key)) setting.OnLanguageChanged();
  }
}

// A volume set by a stand-alone slider shows on its row too, so that the panel never shows one
// volume while another is heard. The row's slider then moves as if the player had moved it, which
// stores and applies the very value that is heard already.
void SettingsManager::FollowVolumes() {
  const GameOptions& options = GameOptions::Get();
  for (const auto& [key, volume] : {std::pair{SettingKey::MusicVolume, options.MusicVolume},
                                    std::pair{SettingKey::SoundsVolume, options.SoundsVolume}}) {
    Setting* row = Row(key);
    if (!row || row->Type != SettingType::Slider || !row->Slider) continue;
    const float span = row->SliderMapMax - row->SliderMapMin;
    const float position = span != 0 ? (volume - row->SliderMapMin) / span : -1;
    if (position < 0 || position > 1 || row->GetValue() == volume) continue;
    row->Slider->SetValue(position);
  }
}

Setting* SettingsManager::Row(SettingKey key) {
  const auto found = _settingsDict.find(key);
  return found == _settingsDict.end() ? nullptr : found->second;
}

const Setting* SettingsManager::Find(SettingKey key) const {
  const auto found = _settingsDict.find(key);
  return found == _settingsDict.end() ? nullptr : found->second;
}

bool SettingsManager::IsOn(SettingKey key, bool notReady) const {
  const Setting* row = Find(key);
  return row ? row->GetValue() == 1 : notReady;
}

float SettingsManager::ValueOf(SettingKey key, float notReady) const {
  const Setting* row = Find(key);
  return row ? row->GetValue() : notReady;
}

CursorStyle SettingsManager::GetCursorStyle() const {
  const Setting* row = Find(SettingKey::CursorStyle);
  if (!row) return CursorStyle::Bronze;
  const SettingOptionValue value = row->GetDropdownRawValue();
  const auto* style = std::get_if<CursorStyle>(&value);
  return style ? *style : CursorStyle::Bronze;
}

// A second opening raises nothing, since only one closing follows it. What counts is the opening
// told, not whether the panel shows: a panel that the scene shows from the start still tells of
// its first opening.
void SettingsManager::OpenSettings() {
  if (!_panel) return;
  _panel->SetActive(true);
  Time::SetScale(0);
  if (std::exchange(openingTold, true)) return;
  OnOpenUI.Raise();
}

void SettingsManager::CloseSettings() {
  if (!_shouldClosePanel || !IsPanelActive()) return;
  _panel->SetActive(false);
  openingTold = false;
  OnCloseUI.Raise();
}

// A control that moves tells its row's listener, just as the player's hand would.
void SettingsManager::ResetToDefaults() {
  for (Setting& setting : settings) {
    switch (setting.Type) {
      case SettingType::Toggle:
        if (setting.Toggle) setting.Toggle->SetOn(setting.DefaultValue == 1);
        break;
      case SettingType::Slider:
        if (setting.Slider) setting.Slider->SetValue(setting.DefaultValue);
        break;
      case SettingType::Dropdown:
        if (setting.Dropdown) setting.Dropdown->SetValue(static_cast<int>(setting.DefaultValue));
        break;
    }
    setting.Save();
  }
  OnPreferenceChanged.Raise();
}

const std::vector<std::string_view>& SettingsManager::LanguageNames() {
  static const std::vector<std::string_view> names = {
      "English",          "Español",   "简体中文", "繁體中文", "日本語",
      "한국어",           "Deutsch",   "Polski",   "Français", "Русский",
      "Bahasa Indonesia", "Português", "ไทย",      "Català",   "Italiano"};
  return names;
}

void SettingsManager::ChangeLanguage(int index) {
  LocalizationTables::SelectLocale(index);
  PreferenceStore::Set("LanguageIdx", index);
  PreferenceStore::Save();
  ShowHideLanguageBox(index);
}

void SettingsManager::SetCurrentLanguageLocale() {
  if (languageDropdown) languageDropdown->SetValue(LocalizationTables::SelectedLocale());
}

void SettingsManager::ShowHideLanguageBox(int) {
  if (_languageMessageBox) _languageMessageBox->SetActive(false);
}

// A stored language that does not exist is reported and the language in use is kept, but the list
// still shows it and still listens, so that the player can pick another.
void SettingsManager::InitializeLanguageDropdown() {
  if (!languageDropdown) return;
  languageDropdown->SetOptions({LanguageNames().begin(), LanguageNames().end()});
  // The report names the failure, and below it the calls that led to it where they are known.
  try {
    ChangeLanguage(PreferenceStore::Get<int>("LanguageIdx", 0));
  } catch (const Failure& error) {
    Log::Error("Error initializing language dropdown: {}\n{}", error.what(),
               error.Trace().ToString());
  } catch (const std::exception& error) {
    Log::Error("Error initializing language dropdown: {}\n", error.what());
  }
  SetCurrentLanguageLocale();
  languageDropdown->OnValueChanged.Subscribe(this, [this](int index) {
    try {
      ChangeLanguage(index);
    } catch (const std::exception& error) {
      Log::Error("The language {} cannot be chosen: {}", index, error.what());
      SetCurrentLanguageLocale();
    }
  });
}

// Applying the row has already unlocked everything; only a "no" takes it back.
void SettingsManager::OnUnlockAllToggleRequested(Setting& setting) {
  if (setting.GetValue() != 1) return;
  const auto confirm = FindOfType<ConfirmUI>(Inactive::Include);
  if (!confirm) return;
  Setting* row = &setting;
  confirm->ShowUnlockAllConfirmUI([] {}, [this, row] { RevertUnlockAllToggle(*row); });
}

void SettingsManager::RevertUnlockAllToggle(Setting& setting) {
  if (setting.Toggle) setting.Toggle->SetOn(false);
}

}  // namespace keepward
