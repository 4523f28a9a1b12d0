/*
 * Moves the value of one settings row between the preferences, its control and the part of the
 * game it affects. Load puts the stored value on the control and Save stores what the control
 * shows; both end in Activate, which hands the value to the display, the cursor, the volumes or
 * the masteries. A dropdown is stored as an index but read as a typed value, which
 * GetSelectedValue finds by the text shown. Its options must therefore be built before an index is
 * set or a value is read.
 */
#include "menus/settings/Setting.h"

#include <algorithm>
#include <cmath>

#include "core/util/CustomDebug.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/LocalizationTables.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "input/cursor/CursorStyleManager.h"
#include "menus/settings/GameOptions.h"
#include "run/scores/MasteryManager.h"

namespace keepward {
namespace {

// The resolution of the stored row is given to the display once in the game's life.
class LaunchSettings final : public System {
 public:
  // Kept in a System rather than in the row, since each scene brings its own row.
  bool resolutionApplied = false;
};

std::string Ui(std::string_view key) { return LocalizationTables::Get("UIElements", key); }

// The order matters in this list and the ones below: the preferences hold the index of the choice,
// so moving an entry or inserting one before others changes what a stored index selects.
std::vector<std::pair<std::string, SettingOptionValue>> FullScreenModeOptions() {
  return {{Ui("Settings.FullScreenMode.Full"), DisplayMode::FullWindow},
          {Ui("Settings.FullScreenMode.Exclusive"), DisplayMode::Exclusive},
          {Ui("Settings.FullScreenMode.Maximized"), DisplayMode::Maximized},
          {Ui("Settings.FullScreenMode.Windowed"), DisplayMode::Windowed}};
}

std::vector<std::pair<std::string, SettingOptionValue>> FrameLimitOptions() {
  const std::string fps = Ui("Settings.FrameLimit.FPS");
  return {{Ui("Settings.FrameLimit.Unlimited"), Display::kNoFrameLimit},
          {"30 " + fps, 30},
          {"60 " + fps, 60},
          {"120 " + fps, 120}};
}

std::vector<std::pair<std::string, SettingOptionValue>> CursorStyleOptions() {
  return {{Ui("Settings.CursorStyle.Bronze"), CursorStyle::Bronze},
          {Ui("Settings.CursorStyle.Silver"), CursorStyle::Silver},
          {Ui("Settings.CursorStyle.Gold"), CursorStyle::Gold}};
}

// The sizes are named after enemies of growing size.
std::vector<std::pair<std::string, SettingOptionValue>> CursorSizeOptions() {
  std::vector<std::pair<std::string, SettingOptionValue>> options;
  int index = 0;
  for (const char* enemy : {"SkeletonMini", "Goblin", "Orc", "Ogre"}) {
    // The value is the position, from 0 for SkeletonMini to 3 for Ogre, and is what Activate
    // passes on as the cursor size.
    options.emplace_back(
        LocalizationTables::Get("Descriptions", fmt::format("EnemyId.{}.DisplayName", enemy)),
        index++);
  }
  return options;
}

// The values start at 1 while the stored index starts at 0: a stored 1 selects SkipSeen, which
// GetValue reports as 2.
std::vector<std::pair<std::string, SettingOptionValue>> DialogueOptions() {
  return {{Ui("Settings.Dialogues.Always"), 1},
          {Ui("Settings.Dialogues.SkipSeen"), 2},
          {Ui("Settings.Dialogues.SkipAll"), 3}};
}

// Nearest to 16:9 first, then the widest; shapes far from it are left out.
std::vector<std::pair<std::string, SettingOptionValue>> ScreenResolutionOptions() {
  std::vector<Resolution> offered;
  for (const Resolution& each : World::Get<Display>().Resolutions()) {
    // Guards the division below against a height of zero.
    if (each.height <= 0) continue;
    const float aspect = static_cast<float>(each.width) / static_cast<float>(each.height);
    // 1920x1200 (1.6) and 1920x1080 (about 1.78) pass; 1024x768 (1.33) and 2560x1080 (2.37) do
    // not.
    if (aspect >= 1.6f && aspect <= 1.9777778f) offered.push_back(each);
  }
  const auto distance = [](const Resolution& each) {
    return std::abs(static_cast<float>(each.width) / static_cast<float>(each.height) - 1.7777778f);
  };
  // Example: 2560x1440 comes before 1920x1080, both being exactly 16:9, and 1920x1200 follows
  // them. Modes of equal shape and width keep the order in which the display lists them.
  std::stable_sort(offered.begin(), offered.end(), [&](const Resolution& a, const Resolution& b) {
    if (distance(a) != distance(b)) return distance(a) < distance(b);
    return a.width > b.width;
  });
  std::vector<std::pair<std::string, SettingOptionValue>> options;
  for (const Resolution& each : offered) {
    std::string text = fmt::format("{}x{} @ {}Hz", each.width, each.height, each.refreshRate);
    // Each text may appear only once, because GetSelectedValue looks an option up by its text and
    // would never reach a second one.
    const bool known = std::any_of(options.begin(), options.end(),
                                   [&](const auto& option) { return option.first == text; });
    if (!known) options.emplace_back(std::move(text), each);
  }
  return options;
}

}  // namespace

// Screen resolution is left out although it is a dropdown: its texts are numbers and read the same
// in every language.
bool Setting::IsLocalized(SettingKey key) {
  switch (key) {
    case SettingKey::FullScreenMode:
    case SettingKey::CursorStyle:
    case SettingKey::FrameLimit:
    case SettingKey::CursorSize:
    case SettingKey::Dialogues:
      return true;
    default:
      return false;
  }
}

int Setting::StoredIndex() const {
  // The default is a float for all kinds of row; for toggles and dropdowns its fraction is cut off
  // here.
  return PreferenceStore::Get<int>(PlayerPrefKey, static_cast<int>(DefaultValue));
}

void Setting::Load() {
  switch (Type) {
    case SettingType::Dropdown:
      // A missing control ends the load before Activate, so the stored value is not applied
      // either.
      if (!Dropdown) return;
      // The options come first, for the stored value is an index into them.
      PopulateDropdown();
      Dropdown->SetValue(StoredIndex());
      break;
    case SettingType::Slider:
      if (!Slider) return;
      Slider->SetValue(PreferenceStore::Get<float>(PlayerPrefKey, DefaultValue));
      break;
    case SettingType::Toggle:
      if (!Toggle) return;
      Toggle->SetOn(StoredIndex() == 1);
      break;
  }
  Activate();
}

// Without its control a row stores nothing new, yet Activate still runs, with GetValue falling
// back to the default where it needs the control.
void Setting::Save() {
  if (Type == SettingType::Dropdown && Dropdown) {
    PreferenceStore::Set(PlayerPrefKey, Dropdown->Value());
  } else if (Type == SettingType::Slider && Slider) {
    PreferenceStore::Set(PlayerPrefKey, Slider->Value());
  } else if (Type == SettingType::Toggle && Toggle) {
    PreferenceStore::Set(PlayerPrefKey, Toggle->IsOn() ? 1 : 0);
  }
  PreferenceStore::Save();
  Activate(true);
}

// The setting as one number. A dropdown gives the value behind the option, not its index: with the
// frame limit at index 1 the result is 30. A resolution has no single number, so DefaultValue is
// returned for it.
float Setting::GetValue() const {
  switch (Type) {
    case SettingType::Toggle:
      return Toggle ? (Toggle->IsOn() ? 1.f : 0.f) : DefaultValue;
    case SettingType::Slider: {
      // A closed panel still gives the stored position: only the slider's own flag counts.
      const float raw =
          Slider && Slider->GetObject()->IsActiveSelf() ? Slider->Value() : DefaultValue;
      // The default is a position as well and is mapped in the same way. A position of 0.25 on a
      // range from 2 to 10 gives 2 + 8 * 0.25 = 4.
      return SliderMapMin + (SliderMapMax - SliderMapMin) * std::clamp(raw, 0.f, 1.f);
    }
    case SettingType::Dropdown:
      break;
  }
  const SettingOptionValue selected = GetSelectedValue();
  if (const int* number = std::get_if<int>(&selected)) return static_cast<float>(*number);
  if (const float* number = std::get_if<float>(&selected)) return *number;
  if (const auto* style = std::get_if<CursorStyle>(&selected)) return static_cast<float>(*style);
  if (const auto* mode = std::get_if<DisplayMode>(&selected)) return static_cast<float>(*mode);
  return DefaultValue;
}

// Takes the text at the control's index and searches DropdownOptions for it. With no control, no
// options, an index out of range or an unknown text, the float default comes back; callers that
// ask for another type then get null from get_if and must handle it.
SettingOptionValue Setting::GetSelectedValue() const {
  if (Dropdown && !DropdownOptions.empty()) {
    const int index = Dropdown->Value();
    const auto& texts = Dropdown->Options();
    if (index >= 0 && index < static_cast<int>(texts.size()) &&
        index < static_cast<int>(DropdownOptions.size())) {
      for (const auto& [text, value] : DropdownOptions) {
        if (text == texts[index]) return value;
      }
    }
  }
  return DefaultValue;
}

// Keys without a list of their own leave DropdownOptions as it is. If it is empty,
// PopulateDropdown does not touch the texts already on the control.
void Setting::SetDropdownOptions() {
  switch (Key) {
    case SettingKey::FullScreenMode:
      DropdownOptions = FullScreenModeOptions();
      break;
    case SettingKey::FrameLimit:
      DropdownOptions = FrameLimitOptions();
      break;
    case SettingKey::CursorStyle:
      DropdownOptions = CursorStyleOptions();
      break;
    case SettingKey::CursorSize:
      DropdownOptions = CursorSizeOptions();
      break;
    case SettingKey::Dialogues:
      DropdownOptions = DialogueOptions();
      break;
    case SettingKey::ScreenResolution:
      DropdownOptions = ScreenResolutionOptions();
      break;
    default:
      break;
  }
}

void Setting::PopulateDropdown() {
  SetDropdownOptions();
  if (!Dropdown || DropdownOptions.empty()) return;
  std::vector<std::string> texts;
  for (const auto& option : DropdownOptions) texts.push_back(option.first);
  Dropdown->SetOptions(std::move(texts));
}

void Setting::OnLanguageChanged() {
  if (!IsLocalized(Key) || !Dropdown) return;
  PopulateDropdown();
  // The lists have the same order in every language, so the stored index still means the same
  // choice.
  Dropdown->SetValue(StoredIndex());
}

// Keys without a case change nothing here; their values are there for whoever asks through
// GetValue. A case that finds a value of the wrong type returns at once and leaves the game as it
// was.
void Setting::Activate(bool changedByPlayer) {
  Display& display = World::Get<Display>();
  const SettingOptionValue selected = GetSelectedValue();
  switch (Key) {
    case SettingKey::CursorSize:
      if (CursorStyleManager::Instance) {
        CursorStyleManager::Instance->SetCursorSize(static_cast<int>(GetValue()));
      }
      break;
    case SettingKey::ScreenResolution: {
      const auto* resolution = std::get_if<Resolution>(&selected);
      if (!resolution) return;
      // Every scene has this row; applying it on each load would undo a window the player sized.
      bool& applied = World::Get<LaunchSettings>().resolutionApplied;
      if (changedByPlayer || !applied) display.SetResolution(*resolution);
      // Reached only with a real resolution selected, so a row that had none to offer does not use
      // up the one application at launch.
      applied = true;
      break;
    }
    case SettingKey::FullScreenMode: {
      const auto* mode = std::get_if<DisplayMode>(&selected);
      if (!mode) return;
      display.SetMode(*mode);
      break;
    }
    case SettingKey::FrameLimit: {
      const int* limit = std::get_if<int>(&selected);
      if (!limit) return;
      display.SetFrameLimit(*limit);
      break;
    }
    case SettingKey::VSync:
      display.SetVSyncCount(static_cast<int>(GetValue()));
      break;
    case SettingKey::UnlockAll:
      // GetValue gives exactly 1 or 0 for a toggle with a control, so the comparison with a float
      // is exact.
      if (MasteryManager::Instance) MasteryManager::Instance->SetAllUnlocked(GetValue() == 1);
      break;
    case SettingKey::CursorStyle: {
      const auto* style = std::get_if<CursorStyle>(&selected);
      if (!style) return;
      if (CursorStyleManager::Instance) CursorStyleManager::Instance->SetCursorStyle(*style);
      break;
    }
    case SettingKey::MusicVolume:
      GameOptions::Get().ChangeMusicVolume(GetValue());
      break;
    case SettingKey::SoundsVolume: {
      // One mapped value goes to both receivers; the curve of GameOptions is not applied to what
      // FeedbackPlayer gets.
      const float volume = GetValue();
      GameOptions::Get().ChangeSoundVolume(volume);
      FeedbackPlayer::SetEffectsVolume(volume);
      break;
    }
    default:
      break;
  }
  UpdateSlicerValueText();
}

// Shows the slider's position, not the mapped value: 0.25 reads "25%" whatever SliderMapMin and
// SliderMapMax are. Rows without an active slider or without a "ValueText" child are passed over.
void Setting::UpdateSlicerValueText() {
  if (!Slider || !Slider->GetObject()->IsActiveSelf()) return;
  const Ref<SceneObject> valueText = Slider->GetObject()->Find("ValueText");
  const Ref<Text> text = valueText ? valueText->GetComponent<Text>() : nullptr;
  if (!text) return;
  // Halves go to the even neighbour, as the default rounding mode does.
  text->SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(Slider->Value() * 100))));
}

}  // namespace keepward
