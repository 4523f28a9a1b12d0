#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/System.h"

namespace keepward {

/// The two volume settings, which outlast every scene, and the curve that they are heard through.
class GameOptions final : public System {
 public:
  static GameOptions& Get();

  void ChangeMusicVolume(float value);
  void ChangeSoundVolume(float value);
  float GetMusicVolume() const { return ConvertToLinearVolume(MusicVolume); }
  float GetSoundVolume() const { return ConvertToLinearVolume(SoundsVolume); }
  static float ConvertToLinearVolume(float setting);
  /// Stores both under the keys that the settings rows load them from.
  void SaveOptions();

  /// As the sliders show them, from 0 to 1.
  float MusicVolume = 1;
  float SoundsVolume = 1;
  Event<> OnVolumeChanged;
};

}  // namespace keepward
