/*
 * Moves a clock along a chain of steps and lets every step catch up with it. `Play` arms the steps
 * and reaches them once at the present time; after that the ticker calls `Tick` each frame until
 * `playing` falls. Steps must be armed before they are reached, since an unarmed cue stays silent.
 * A step may itself stop or restart the player, so each walk over the steps checks for that.
 */
#include "engine/animation/FeedbackPlayer.h"

#include "engine/animation/Ticker.h"
#include "engine/storage/PreferenceStore.h"

namespace keepward {
namespace {

constexpr std::string_view kVolumeKey = "FeedbackEffectsVolume";

using enum FeedbackDirection;

}  // namespace

float FeedbackPlayer::EffectsVolume() { return PreferenceStore::Get(kVolumeKey, 1.0f); }

void FeedbackPlayer::SetEffectsVolume(float volume) {
  PreferenceStore::Set(kVolumeKey, Clamp01(volume));
}

void FeedbackPlayer::Play() {
  if (!IsEnabled() || !Owner().IsActiveInHierarchy()) return;
  if (playing && heading == Backwards && direction == Backwards) return;

  // A play that turns round keeps its time: started forwards and reversed at 0.3 seconds, it has
  // 0.3 seconds to undo.
  const bool turnsRound = playing && heading != direction;
  if (direction == Forwards && !turnsRound) {
    RestoreSteps();
    time = 0;
  }
  heading = direction;
  playing = true;
  ++plays;
  Clock::Add(*this);
  ArmSteps();
  ReachSteps();
}

void FeedbackPlayer::PlayForwards() {
  direction = Forwards;
  Play();
}

void FeedbackPlayer::PlayBackwards() {
  direction = Backwards;
  Play();
}

void FeedbackPlayer::Stop() {
  playing = false;
  for (FeedbackStep& step : steps) step.Stop();
}

void FeedbackPlayer::Reset() {
  playing = false;
  direction = Forwards;
  time = 0;
}

void FeedbackPlayer::RestoreInitialValues() {
  playing = false;
  time = 0;
  RestoreSteps();
}

float FeedbackPlayer::Duration() const {
  float duration = 0;
  for (const FeedbackStep& step : steps) duration = std::max(duration, step.End());
  return duration;
}

std::vector<AudioClip> FeedbackPlayer::Clips() const {
  std::vector<AudioClip> clips;
  for (const FeedbackStep& step : steps) std::ranges::copy(step.Clips(), std::back_inserter(clips));
  return clips;
}

void FeedbackPlayer::OnEnable() {
  if (playOnEnable) PlayForwards();
}

void FeedbackPlayer::OnDisable() {
  if (playing) RestoreInitialValues();
}

void FeedbackPlayer::CheckContent() const {
  for (const FeedbackStep& step : steps) step.Check();
}

void FeedbackPlayer::Tick() {
  const float delta = gameTime ? Time::Delta() : Time::RealDelta();
  const float duration = Duration();
  const float unclamped = heading == Forwards ? time + delta : time - delta;
  time = std::clamp(unclamped, 0.0f, duration);
  // Both ends are compared exactly, which works because the clamp yields the very value of the
  // end.
  if (!ReachSteps() || time != (heading == Forwards ? duration : 0)) return;

  if (loop && heading == Forwards && duration > 0) {
    RestoreSteps();
    time = 0;
    ArmSteps();
    // The overshoot goes into the next pass: with a duration of 1, an unclamped 1.05 goes on at
    // 0.05. Arming happened at 0, so cues within the first 0.05 seconds still fire.
    time = std::fmod(unclamped, duration);
    ReachSteps();
  } else {
    // Falls before the event, so that a listener may start the player again.
    playing = false;
    OnComplete.Raise();
  }
}

void FeedbackPlayer::ArmSteps() {
  for (FeedbackStep& step : steps) step.Arm(Owner(), time, heading);
}

bool FeedbackPlayer::ReachSteps() {
  // `playing` alone would miss a step that restarts the player, because it is true again by then.
  const unsigned play = plays;
  for (size_t i = 0; i < steps.size(); ++i) {
    FeedbackStep& step = steps[heading == Forwards ? i : steps.size() - 1 - i];
    Guarded([&] { step.Reach(time, heading); });
    if (!playing || plays != play) return false;
  }
  return true;
}

void FeedbackPlayer::RestoreSteps() {
  // Last to first, because a later step may have remembered a value that an earlier one had set.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->Restore();
}

}  // namespace keepward
