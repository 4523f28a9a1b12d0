#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/System.h"

namespace keepward {

/// The world's sounds and the device they play on. It is silent until a device is opened, and the
/// game behaves the same either way.
class AudioSystem final : public System {
 public:
  /// Opens the machine's speakers; call it before the first scene loads. Without any it warns, and
  /// the game plays on in silence.
  void OpenSpeakers();
  /// Plays on a device that the caller opened.
  void UseMixer(std::unique_ptr<Mixer> opened) { mixer = std::move(opened); }
  /// Null while there is no device.
  Mixer* GetMixer() const { return mixer.get(); }

  /// Plays a clip once, to its end, whatever becomes of the caller.
  void PlayOneShot(const AudioClip& clip, PlaySettings settings = {});

 private:
  friend class AudioClip;
  AudioClip FindClip(std::string_view name);

  std::map<std::string, AudioClip, std::less<>> clips;
  std::unique_ptr<Mixer> mixer;
};

/// The current world's sound.
AudioSystem& Audio();

}  // namespace keepward
