#pragma once

#include <variant>

#include "engine/animation/Ease.h"
#include "engine/animation/FeedbackChanges.h"
#include "engine/animation/FeedbackCues.h"

namespace keepward {

enum class FeedbackDirection { Forwards, Backwards };
BOOST_DESCRIBE_ENUM(FeedbackDirection, Forwards, Backwards)

/// One link of a feedback chain: a gradual change or a cue, its object, and its place in time.
class FeedbackStep {
 public:
  static FeedbackStep FromContent(const ContentNode& node, const ContentReader& reader);
  void RemapRefs(const CloneMap& clones);

  /// Throws if the target lacks what the step changes.
  void Check() const;

  float End() const { return at + seconds; }
  /// The clips it may play; none unless it is a sound.
  const std::vector<AudioClip>& Clips() const;

  /// Gets ready for a play by the player on `owner`.
  void Arm(const SceneObject& owner, float time, FeedbackDirection direction);
  /// Does what is due now that the chain has come to `time`.
  void Reach(float time, FeedbackDirection direction);
  /// Stops the particles that it started.
  void Stop();
  void Restore();

 private:
  using Change =
      std::variant<ScaleChange, MoveChange, RotateChange, ColorChange, FadeChange, MaterialChange>;
  using Cue = std::variant<SoundCue, ParticlesCue, ShakeCue, CallCue>;

  void Show(float time, FeedbackDirection direction);
  void FireIfDue(float time, FeedbackDirection direction);

  std::variant<Change, Cue> effect;
  Ref<SceneObject> target;
  /// A path that is followed at each play, which may lead out of the player's own template.
  std::string find;
  float at = 0;
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  /// The way the chain must run for a cue to happen.
  FeedbackDirection when = FeedbackDirection::Forwards;

  std::optional<float> shownProgress;
  bool armed = false;
};

}  // namespace keepward
