#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Plays one clip at a time, in real time, so pausing the game does not pause it. Its place in the
/// world means nothing: whoever plays it sets volume and pan (see `PlaySettings` for the ranges).
/// It stops when it is disabled.
class AudioSource final : public Component {
 public:
  const AudioClip& Clip() const { return clip; }
  /// Another clip stops the one that is playing.
  void SetClip(AudioClip value);

  // Changes to these are heard at once.
  float Volume() const { return volume; }
  void SetVolume(float value) { Change(volume, value); }
  void SetPitch(float value) { Change(pitch, value); }
  float Pan() const { return pan; }
  void SetPan(float value) { Change(pan, value); }
  bool Loops() const { return loop; }
  void SetLoop(bool value) { Change(loop, value); }

  /// Plays the clip from its start. Does nothing without a clip or while disabled.
  void Play();
  /// Plays a clip over whatever else is playing, with this source's present settings. It cannot be
  /// stopped, and does not count for `IsPlaying`.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void Stop();
  void Pause();
  /// Does nothing unless the source is paused.
  void Resume();

  /// Goes by the world's real-time clock and the clip's length, never by the device. False while
  /// paused.
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  template <class T>
  void Change(T& setting, T value) {
    AdvancePlayhead();
    setting = value;
    ApplySettings();
  }
  PlaySettings Settings() const;
  void ApplySettings();
  float Playhead() const;
  void AdvancePlayhead();

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  float pan = 0;
  bool loop = false;
  /// Plays whenever it is enabled.
  bool playOnEnable = false;
  /// Each play is up to this share higher or lower, so that a repeated effect does not grate.
  float pitchVariation = 0;

  State state = State::Stopped;
  /// Seconds into the clip at the real time `playheadTime`.
  float playhead = 0;
  float playheadTime = 0;
  float detune = 1;
  VoiceId voice = VoiceId::None;

  DESIGNER_FIELDS(AudioSource, clip, volume, pitch, pan, loop, playOnEnable, pitchVariation)
};

}  // namespace keepward
