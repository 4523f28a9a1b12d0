#include "menus/settings/SettingsManager.h"

#include <set>

#include "core/util/CustomDebug.h"
#include "engine/content/LocalizationTables.h"

namespace keepward {

// The last manager to wake answers for the game.
void SettingsManager::Awake() {
  Instance = this;
  CustomDebug::Log("Settings: waiting for the texts before loading {} rows", settings.size());
  _settingsDict.clear();
  const AsyncResult<bool> texts = LocalizationTables::Initialization();
  if (texts.IsDone()) {
    InitializeAllSettings();
  } else {
    texts.OnDone().Subscribe(this, [this] { InitializeAllSettings(); });
  }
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
  ready = true;
  OnPreferenceChanged.Raise();
}

void SettingsManager::AddListenerToSetting(Setting& setting) {
  Setting* row = &setting;
  switch (setting.Type) {
    case SettingType::Toggle:
      if (!setting.Toggle) return;
      setting.Toggle->OnValueChanged.Subscribe(this, [this, row](bool isOn) {
        if (row->Key == SettingKey::UnlockAll) OnUnlockAllToggleRequested.Raise(isOn);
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

void SettingsManager::OpenUI() {
  if (!panel || IsOpen()) return;
  panel->SetActive(true);
  OnOpenUI.Raise();
}

void SettingsManager::CloseUI() {
  if (!IsOpen()) return;
  panel->SetActive(false);
  OnCloseUI.Raise();
}

}  // namespace keepward
