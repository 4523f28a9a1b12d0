#include "menus/settings/UISoundVolumeSlider.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/platform/Failure.h"
#include "engine/ui/widgets/Slider.h"
#include "menus/settings/GameOptions.h"

namespace keepward {

void UISoundVolumeSlider::Awake() { slider = GetComponentInChildren<Slider>(Inactive::Include); }

void UISoundVolumeSlider::CheckContent() const {
  if (!GetComponentInChildren<Slider>(Inactive::Include)) {
    throw Failure("UISoundVolumeSlider needs a slider among its children");
  }
}

// The slider carries the volume as it is, from 0 to 1, as the settings row's slider does.
void UISoundVolumeSlider::Start() {
  if (!slider) return;
  GameOptions& options = GameOptions::Get();
  Show();
  FeedbackPlayer::SetEffectsVolume(options.SoundsVolume);
  slider->OnValueChanged.Subscribe(this, [this](float value) {
    if (showing) return;
    GameOptions& options = GameOptions::Get();
    options.SoundsVolume = value;
    options.SaveOptions();
    FeedbackPlayer::SetEffectsVolume(value);
  });
  options.OnVolumeChanged.Subscribe(this, &UISoundVolumeSlider::Show);
}

void UISoundVolumeSlider::Show() {
  showing = true;
  slider->SetValue(GameOptions::Get().SoundsVolume);
  showing = false;
}

}  // namespace keepward
