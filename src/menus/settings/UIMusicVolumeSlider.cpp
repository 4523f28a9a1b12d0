#include "menus/settings/UIMusicVolumeSlider.h"

#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"
#include "engine/ui/widgets/Slider.h"
#include "menus/settings/GameOptions.h"

namespace keepward {

void UIMusicVolumeSlider::Awake() { slider = GetComponentInChildren<Slider>(Inactive::Include); }

void UIMusicVolumeSlider::CheckContent() const {
  if (!GetComponentInChildren<Slider>(Inactive::Include)) {
    throw Failure("UIMusicVolumeSlider needs a slider among its children");
  }
}

// The slider carries the volume as it is, from 0 to 1, as the settings row's slider does.
void UIMusicVolumeSlider::Start() {
  if (!slider) return;
  GameOptions& options = GameOptions::Get();
  CustomDebug::Log("Music slider at {:.2f}", slider->Value());
  CustomDebug::Log("Music volume at {:.2f}", options.MusicVolume);
  Show();
  slider->OnValueChanged.Subscribe(this, [this](float value) {
    if (showing) return;
    GameOptions& options = GameOptions::Get();
    options.MusicVolume = value;
    options.SaveOptions();
  });
  options.OnVolumeChanged.Subscribe(this, &UIMusicVolumeSlider::Show);
}

void UIMusicVolumeSlider::Show() {
  showing = true;
  slider->SetValue(GameOptions::Get().MusicVolume);
  showing = false;
}

}  // namespace keepward
