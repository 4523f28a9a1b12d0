/*
 * Finds sounds by name for the current world and plays them through its mixer, if it has one. A
 * clip found on disk is kept in `clips`, and later lookups of that name are answered from there.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>

#include "engine/audio/SoundFile.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace keepward {

AudioSystem& Audio() { return World::Get<AudioSystem>(); }

void AudioSystem::OpenSpeakers() {
  mixer = Mixer::OpenSpeakers();
  if (!mixer) Log::Warning("No sound device was found; playing in silence");
}

void AudioSystem::PlayOneShot(const AudioClip& clip, PlaySettings settings) {
  // The caller gets no id back, so a loop started here could not be stopped.
  settings.loop = false;
  // A sound that cannot be heard should not take the voice of one that can.
  if (mixer && settings.volume > 0) mixer->Play(clip, settings);
}

AudioClip AudioSystem::FindClip(std::string_view name) {
  if (const auto known = clips.find(name); known != clips.end()) return known->second;

  const auto& folders = World::Current().GetPlatform().bakedDirs;
  // Goes from the last folder to the first, so a later folder's sound wins over an earlier one of
  // the same name.
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    const std::filesystem::path file = *folder / fmt::format("audio/{}.flac", name);
    if (!std::filesystem::exists(file)) continue;
    const SoundFile sound(file);
    const float length =
        static_cast<float>(sound.Frames()) / static_cast<float>(sound.SampleRate());
    // Reached only once the file has opened, so a bad file leaves no empty clip behind.
    AudioClip& clip = clips[std::string(name)];
    clip.sound =
        std::make_shared<AudioClip::Sound>(AudioClip::Sound{std::string(name), file, length});
    return clip;
  }
  throw std::runtime_error(fmt::format("there is no sound '{}' in content/audio", name));
}

}  // namespace keepward
