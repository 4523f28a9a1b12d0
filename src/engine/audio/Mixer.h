#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/PlaySettings.h"

namespace keepward {

class AudioClip;

/// Names one playing of a clip. It is never reused, so it is harmless once that sound has ended.
enum class VoiceId : uint64_t { None };

/// The sound device and the voices playing on it. Nothing can be asked of it, so that the game
/// cannot come to depend on it. Only one may exist at a time.
class Mixer {
 public:
  static constexpr size_t kMaxVoices = 32;
  static constexpr int kLoopbackSampleRate = 44100;

  /// The machine's speakers, fed by a thread of their own; null when there are none.
  static std::unique_ptr<Mixer> OpenSpeakers();
  /// A device that plays only into `Render`; null when OpenAL has none.
  static std::unique_ptr<Mixer> OpenLoopback();
  ~Mixer();

  /// With every voice in use, the oldest effect makes way. Music and loops never do.
  VoiceId Play(const AudioClip& clip, const PlaySettings& settings);
  void Adjust(VoiceId id, const PlaySettings& settings);
  void SetPaused(VoiceId id, bool paused);
  void Stop(VoiceId id);

  /// Plays a loopback device on by that many frames and gives them, left and right interleaved.
  std::vector<float> Render(int frames);

 private:
  struct State;
  explicit Mixer(std::unique_ptr<State> opened);

  std::unique_ptr<State> state;
};

}  // namespace keepward
