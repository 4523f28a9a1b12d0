/*
 * Points the shared volume slider at the music volume in the options.
 */
#include "menus/settings/UIMusicVolumeSlider.h"

#include "menus/settings/GameOptions.h"

namespace keepward {

float& UIMusicVolumeSlider::Volume(GameOptions& options) const { return options.MusicVolume; }

}  // namespace keepward
