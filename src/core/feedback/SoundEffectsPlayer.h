#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class AudioSource;
class FeedbackPlayer;

/// A child of a unit. It plays the unit's sounds through the `SoundManager`, from whichever of the
/// children "HitSound", "RunSound", "DieSound", "HurtSound" and "HealedSound" it has.
class SoundEffectsPlayer final : public Component {
 public:
  void PlayOnHitSounds();
  void PlayOnStepSound();
  /// Animation events may call this; units have no voices.
  void PlayOnAttackVoiceSound() {}
  void UpdateWeaponSounds(AudioClip hitSound, const AudioClip& attackVoiceSound);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Ref<AudioSource> Register(std::string_view childName);
  void RestoreVolume(Ref<AudioSource> source);
  void PlayLimited(Ref<AudioSource> source);

  /// The weapon's sound. It replaces the hit source's clip, and is never dropped in a crowd.
  AudioClip onHitSound;
  Ref<FeedbackPlayer> onRunFeedbacks;

  Ref<AudioSource> audioSourceHit;
  Ref<AudioSource> audioSourceRun;
  Ref<AudioSource> audioSourceDie;
  Ref<AudioSource> audioSourceHurt;
  Ref<AudioSource> audioSourceHealed;
  /// The registered sources with their authored volumes, which the sound manager overwrites.
  OrderedMap<Ref<AudioSource>, float> availableAudioSources;

  DESIGNER_FIELDS(SoundEffectsPlayer, onHitSound, onRunFeedbacks)
};

}  // namespace keepward
