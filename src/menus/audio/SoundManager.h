#pragma once

#include "engine/audio/AudioSource.h"

namespace keepward {

/// Plays the battlefield's sounds as heard from the level's camera: fainter with distance, and
/// panned to their side. It scales the volume that it finds on a source, so a caller sets the base
/// volume before every call.
class SoundManager final : public Component {
 public:
  static inline Ref<SoundManager> Instance;

  void PlaySound(Ref<AudioSource> source, const AudioClip& clip, float pitch);
  void PlaySound(Ref<AudioSource> source, float pitch);
  /// Drops the sound if too many limited sounds, of whatever clip, have only just begun.
  void PlaySoundLimited(Ref<AudioSource> source, float pitch);
  bool HasFreeSlot() const { return currentSimultaneousSounds < maxSimultaneousSounds; }
  float CalculateVolume(float distance) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void UpdateGlobalVolume();
  Routine ReleaseSlotLater();

  /// The distances of the greatest and of the least volume.
  float maxSoundDistance = 10;
  float minSoundDistance = 30;
  int maxSimultaneousSounds = 3;
  /// In game time.
  float simultaneousSoundsResetDelay = 0.5f;

  Ref<SceneObject> referencePoint;
  float globalVolume = 1;
  int currentSimultaneousSounds = 0;

  DESIGNER_FIELDS(SoundManager, maxSoundDistance, minSoundDistance, maxSimultaneousSounds,
                  simultaneousSoundsResetDelay)
};

}  // namespace keepward
