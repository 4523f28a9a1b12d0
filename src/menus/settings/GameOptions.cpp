#include "menus/settings/GameOptions.h"

#include <cmath>

#include "engine/scene/World.h"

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

float GameOptions::ConvertToLinearVolume(float setting) { return std::exp2(setting) - 1; }

}  // namespace keepward
