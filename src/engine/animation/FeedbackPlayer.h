#pragma once

#include <vector>

#include "engine/animation/FeedbackStep.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace keepward {

template <class T, Phase kPhase>
class Ticker;

/// Plays a chain of small effects that a designer has laid out in time: swells, nudges, flashes,
/// sounds, particles, camera shakes and calls. It follows real time, so it runs while the game is
/// paused. On an inactive object it does nothing, and if it is cut off in mid-play it restores
/// what it changed.
class FeedbackPlayer final : public Component {
 public:
  /// The volume of every chain's sounds, from 0 to 1. It is kept in the preferences.
  static float EffectsVolume();
  static void SetEffectsVolume(float volume);

  FeedbackDirection GetDirection() const { return direction; }
  /// For the next `Play`.
  void SetDirection(FeedbackDirection value) { direction = value; }

  /// Forwards it starts from the beginning, unless it turns a backward play round. Backwards it
  /// undoes as much as was played. What is due at once happens before this returns.
  void Play();
  void PlayForwards();
  void PlayBackwards();
  /// Halts where it is, and stops its particles.
  void Stop();
  /// Returns to the beginning and to playing forwards, without touching the objects.
  void Reset();
  /// Gives the objects back what they had before it played, which also ends the play.
  void RestoreInitialValues();

  bool IsPlaying() const { return playing; }
  /// Of one pass, in seconds.
  float Duration() const;
  /// Every clip that its sounds may play, in the order of the steps.
  std::vector<AudioClip> Clips() const;

  /// A play came to its end by itself; never before `Play` returns.
  Event<> OnComplete;

 private:
  using Clock = Ticker<FeedbackPlayer, Phase::Tweens>;
  friend Clock;

  void OnEnable() override;
  void OnDisable() override;
  void CheckContent() const override;

  bool WantsTick() const { return playing; }
  void Tick();
  void ArmSteps();
  /// False if one of the steps stopped or restarted the player.
  bool ReachSteps();
  void RestoreSteps();

  std::vector<FeedbackStep> steps;
  bool playOnEnable = false;
  /// Forward plays repeat until they are stopped.
  bool loop = false;
  /// Follows the game's speed and pauses with it.
  bool gameTime = false;

  FeedbackDirection direction = FeedbackDirection::Forwards;
  /// Of the present play.
  FeedbackDirection heading = FeedbackDirection::Forwards;
  float time = 0;
  unsigned plays = 0;
  bool playing = false;
  bool ticking = false;

  DESIGNER_FIELDS(FeedbackPlayer, steps, playOnEnable, loop, gameTime)
};

}  // namespace keepward
