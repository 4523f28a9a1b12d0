#pragma once

#include <algorithm>

namespace keepward {

/// How a clip sounds while it plays.
struct PlaySettings {
  /// 0 is silence and 1 the clip as it was baked.
  float volume = 1;
  /// The speed of playback: 2 is an octave higher and half as long.
  float pitch = 1;
  /// -1 is left and 1 right. Stereo clips keep their own image.
  float pan = 0;
  bool loop = false;

  /// The same, within the ranges that can be played.
  PlaySettings Clamped() const {
    return {std::clamp(volume, 0.0f, 1.0f), std::clamp(pitch, 0.05f, 4.0f),
            std::clamp(pan, -1.0f, 1.0f), loop};
  }
};

}  // namespace keepward
