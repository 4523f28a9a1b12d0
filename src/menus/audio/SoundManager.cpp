/*
 * Turns a source's position into volume and pan relative to the camera object, then plays it. The
 * sound setting is cached and refreshed by its change event, so playing reads only the cached
 * value. Limited sounds first take one of a few slots, which a timer gives back.
 */
#include "menus/audio/SoundManager.h"

#include "core/util/CustomDebug.h"
#include "engine/scene/Find.h"
#include "input/camera/CameraController.h"
#include "menus/settings/GameOptions.h"

namespace keepward {

void SoundManager::Awake() {
  Instance = this;
  GameOptions::Get().OnVolumeChanged.Subscribe(this, &SoundManager::UpdateGlobalVolume);
  UpdateGlobalVolume();
}

void SoundManager::Start() { referencePoint = ObjectOf(FindOfType<CameraController>()); }

void SoundManager::UpdateGlobalVolume() { globalVolume = GameOptions::Get().GetSoundVolume(); }

float SoundManager::CalculateVolume(float distance) const {
  if (distance < maxSoundDistance) return 1;
  if (distance >= minSoundDistance) return 0;
  // With the default distances 10 and 30, a sound 15 away gets 1 - 5 / 20 = 0.75. The two tests
  // above leave this line only distances between the bounds, so the divisor is positive here.
  return 1 - (distance - maxSoundDistance) / (minSoundDistance - maxSoundDistance);
}

void SoundManager::PlaySound(Ref<AudioSource> source, const AudioClip& clip, float pitch) {
  source->SetClip(clip);
  PlaySound(source, pitch);
}

void SoundManager::PlaySound(Ref<AudioSource> source, float pitch) {
  // Without a camera to hear it from, a sound plays as if at the listener.
  const Vec2 offset = referencePoint ? source->Position() - referencePoint->Position() : Vec2(0);
  const float volume = CalculateVolume(Length(offset)) * globalVolume;
  source->SetPitch(pitch);
  source->SetVolume(source->Volume() * volume);
  source->SetPan(std::clamp(offset.x / minSoundDistance, -1.0f, 1.0f));
  source->Play();
  CustomDebug::Log("Playing sound {} at ({:.2f}, {:.2f}) with volume {} & pan {}",
                   source->Clip().Name(), source->Position().x, source->Position().y, volume,
                   source->Pan());
}

void SoundManager::PlaySoundLimited(Ref<AudioSource> source, float pitch) {
  if (!HasFreeSlot()) {
    CustomDebug::Log("Too many sounds playing at the same time");
    return;
  }
  ++currentSimultaneousSounds;
  // The slot comes back after the delay, however long the clip still plays.
  StartRoutine(ReleaseSlotLater());
  PlaySound(source, pitch);
}

Routine SoundManager::ReleaseSlotLater() {
  co_await Seconds(simultaneousSoundsResetDelay);
  --currentSimultaneousSounds;
}

}  // namespace keepward
