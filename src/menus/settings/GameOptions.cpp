/*
 * Holds the music and sound volumes, tells listeners of each change, and writes both to the
 * preferences when SaveOptions is called.
 */
#include "menus/settings/GameOptions.h"

#include <cmath>

#include "core/util/CustomDebug.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"

namespace keepward {

GameOptions& GameOptions::Get() { return World::Get<GameOptions>(); }

void GameOptions::ChangeMusicVolume(float value) {
  MusicVolume = value;
  OnVolumeChanged.Raise();
}

void GameOptions::ChangeSoundVolume(float value) {
  SoundsVolume = value;
  OnVolumeChanged.Raise();
}

void GameOptions::SaveOptions() {
  PreferenceStore::Set("MusicVolume", MusicVolume);
  PreferenceStore::Set("SoundsVolume", SoundsVolume);
  OnVolumeChanged.Raise();
  CustomDebug::Log("Volumes stored: music {:.2f}, sounds {:.2f}", MusicVolume, SoundsVolume);
}

// Maps 0 to 0 and 1 to 1 but bends below the straight line between them: a setting of 0.5 gives
// about 0.414.
float GameOptions::ConvertToLinearVolume(float setting) { return std::exp2(setting) - 1; }

}  // namespace keepward
