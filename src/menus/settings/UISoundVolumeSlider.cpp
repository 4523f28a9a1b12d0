/*
 * Points the shared slider at the sounds volume, and hands that volume to the feedback player as
 * well.
 */
#include "menus/settings/UISoundVolumeSlider.h"

#include "engine/animation/FeedbackPlayer.h"
#include "menus/settings/GameOptions.h"

namespace keepward {

float& UISoundVolumeSlider::Volume(GameOptions& options) const { return options.SoundsVolume; }

void UISoundVolumeSlider::Apply(float volume) const { FeedbackPlayer::SetEffectsVolume(volume); }

}  // namespace keepward
