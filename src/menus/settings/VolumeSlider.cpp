/*
 * Ties a child slider to one volume of the options, both ways: a move of the slider is written,
 * saved and applied, and a change made elsewhere moves the slider.
 */
#include "menus/settings/VolumeSlider.h"

#include <fmt/format.h>

#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"
#include "engine/ui/widgets/Slider.h"
#include "menus/settings/GameOptions.h"

namespace keepward {

void VolumeSlider::Awake() { slider = GetComponentInChildren<Slider>(Inactive::Include); }

void VolumeSlider::CheckContent() const {
  if (!GetComponentInChildren<Slider>(Inactive::Include)) {
    throw Failure(fmt::format("{} needs a slider among its children", Name()));
  }
}

void VolumeSlider::Start() {
  if (!slider) return;
  GameOptions& options = GameOptions::Get();
  CustomDebug::Log("{} at {:.2f}, the volume at {:.2f}", Name(), slider->Value(), Volume(options));
  Show();
  Apply(Volume(options));
  slider->OnValueChanged.Subscribe(this, [this](float value) {
    if (showing) return;
    GameOptions& options = GameOptions::Get();
    Volume(options) = value;
    options.SaveOptions();
    Apply(value);
  });
  // Subscribed only past the null check above, since Show uses the slider unchecked.
  options.OnVolumeChanged.Subscribe(this, &VolumeSlider::Show);
}

// While the flag is up, a change that SetValue raises is ignored, so showing a volume does not
// save it again.
void VolumeSlider::Show() {
  showing = true;
  slider->SetValue(Volume(GameOptions::Get()));
  showing = false;
}

}  // namespace keepward
