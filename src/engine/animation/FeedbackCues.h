#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/BoundActions.h"
#include "engine/content/Fields.h"

// The steps of a feedback chain that happen at one moment.

namespace keepward {

/// Plays one of its clips at the effects volume. The sound outlives the object.
struct SoundCue {
  void Fire(SceneObject& object);

  std::vector<AudioClip> clips;
  float volume = 1;
  float pitch = 1;
  /// How far the pitch strays, up or down.
  float pitchSpread = 0.06f;

 private:
  int64_t lastFrame = -1;

  DESIGNER_FIELDS(SoundCue, clips, volume, pitch, pitchSpread)
};

/// Plays the particles on and under the object.
struct ParticlesCue {
  void Fire(SceneObject& object) const;
  void Stop(SceneObject& object) const;

  /// Stops them instead.
  bool stop = false;

  DESIGNER_FIELDS(ParticlesCue, stop)
};

/// Shakes the main camera.
struct ShakeCue {
  void Fire(SceneObject& object) const;

  /// In world units.
  float amplitude = 0.1f;
  float seconds = 0.25f;
  float frequency = 25;

  DESIGNER_FIELDS(ShakeCue, amplitude, seconds, frequency)
};

/// Calls bound actions.
struct CallCue {
  void Fire(SceneObject& /*object*/) const { actions.Invoke(); }

  BoundActions actions;

  DESIGNER_FIELDS(CallCue, actions)
};

}  // namespace keepward
