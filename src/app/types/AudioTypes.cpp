/*
 * Registers the audio source and the two actions that content may call on it.
 */
#include "app/ContentTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<AudioSource>();
  types.AddAction("Play", &AudioSource::Play);
  types.AddAction("Stop", &AudioSource::Stop);
}

}  // namespace keepward
