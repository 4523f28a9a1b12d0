/*
 * Plays a unit's sounds through the SoundManager, each from the audio source on a named child.
 * Awake subscribes to death and healing, and Start looks up the sources and records their authored
 * volumes. Before a play the recorded volume is put back, because the manager changes it.
 */
#include "core/feedback/SoundEffectsPlayer.h"

#include "core/health/HealthSystem.h"
#include "core/util/CustomDebug.h"
#include "engine/animation/FeedbackPlayer.h"
#include "menus/audio/SoundManager.h"

namespace keepward {
namespace {

constexpr float kNaturalPitch = 1;

}  // namespace

void SoundEffectsPlayer::Awake() {
  const Ref<SceneObject> unit = Owner().Parent();
  if (const auto health = unit ? unit->GetComponentInChildren<HealthSystem>() : nullptr) {
    // Reads the member when the event comes, not now: the sources are only found in Start, and one
    // that is still null is skipped by PlayLimited.
    health->OnDied.Subscribe(this, [this] { PlayLimited(audioSourceDie); });
    health->OnHealed.Subscribe(this, [this] { PlayLimited(audioSourceHealed); });
  }
}

void SoundEffectsPlayer::Start() {
  audioSourceHit = Register("HitSound");
  audioSourceRun = Register("RunSound");
  audioSourceDie = Register("DieSound");
  audioSourceHurt = Register("HurtSound");
  audioSourceHealed = Register("HealedSound");
}

Ref<AudioSource> SoundEffectsPlayer::Register(std::string_view childName) {
  const Ref<SceneObject> child = Owner().Find(childName);
  const Ref<AudioSource> source = child ? child->GetComponent<AudioSource>() : nullptr;
  // A missing child or source gets no entry, so RestoreVolume may only be given a source that was
  // registered.
  if (source) availableAudioSources[source] = source->Volume();
  return source;
}

void SoundEffectsPlayer::RestoreVolume(Ref<AudioSource> source) {
  source->SetVolume(availableAudioSources.at(source));
}

void SoundEffectsPlayer::PlayLimited(Ref<AudioSource> source) {
  if (!source || !SoundManager::Instance) return;
  // If this play is dropped, one that is still sounding must not jump to the full volume.
  if (SoundManager::Instance->HasFreeSlot()) RestoreVolume(source);
  SoundManager::Instance->PlaySoundLimited(source, kNaturalPitch);
}

void SoundEffectsPlayer::PlayOnHitSounds() {
  CustomDebug::Log("Playing sound? {} & {}", audioSourceHit ? "True" : "False",
                   onHitSound ? "True" : "False");
  // The unit's own hit sound competes for a free slot, while a weapon's clip goes through
  // PlaySound without asking for one.
  if (!onHitSound) {
    PlayLimited(audioSourceHit);
  } else if (audioSourceHit && SoundManager::Instance) {
    // Needed on this path too, or each hit would start from the volume that the last play left.
    RestoreVolume(audioSourceHit);
    SoundManager::Instance->PlaySound(audioSourceHit, onHitSound, kNaturalPitch);
  }
}

void SoundEffectsPlayer::PlayOnStepSound() {
  CustomDebug::Log("OnStep Played?");
  if (onRunFeedbacks) onRunFeedbacks->Play();
}

void SoundEffectsPlayer::UpdateWeaponSounds(AudioClip hitSound,
                                            const AudioClip& /*attackVoiceSound*/) {
  // An empty clip makes later hits use the unit's own sound again.
  onHitSound = std::move(hitSound);
}

}  // namespace keepward
