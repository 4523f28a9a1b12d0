/*
 * Carries out the steps of a feedback chain that happen in one moment: a single `Fire` starts a
 * sound, starts or stops particles, or shakes the camera, and returns. `FeedbackStep` decides when
 * that is due. Only the sound keeps state between calls, namely the frame in which it last fired.
 */
#include "engine/animation/FeedbackCues.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Random.h"

namespace keepward {

void SoundCue::Fire(SceneObject& /*object*/) {
  // Twice in one frame, as when a button is hovered and so selected, would only sound louder.
  if (clips.empty() || std::exchange(lastFrame, Time::Frame()) == Time::Frame()) return;
  RandomGenerator& random = Random::Cosmetic();
  const AudioClip& clip = clips[random.Range(0, static_cast<int>(clips.size()))];
  // A pitch of 1 with a spread of 0.06 gives values from 0.94 to 1.06, so repeats differ a little.
  Audio().PlayOneShot(clip, {.volume = volume * FeedbackPlayer::EffectsVolume(),
                             .pitch = pitch + random.Range(-pitchSpread, pitchSpread)});
}

void ParticlesCue::Fire(SceneObject& object) const {
  if (stop) return Stop(object);
  for (const auto& particles : object.GetComponentsInChildren<ParticleSystem>()) particles->Play();
}

void ParticlesCue::Stop(SceneObject& object) const {
  for (const auto& particles : object.GetComponentsInChildren<ParticleSystem>()) particles->Stop();
}

void ShakeCue::Fire(SceneObject& /*object*/) const {
  if (const Ref<Camera> camera = Camera::Main()) camera->Shake(amplitude, seconds, frequency);
}

}  // namespace keepward
