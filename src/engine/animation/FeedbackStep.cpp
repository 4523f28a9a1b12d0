/*
 * Reads one step of a chain and turns the chain's time into action on the step's object. `Arm`
 * prepares a step for a play, and `Reach` then either shows a change at its present progress or
 * fires a cue that has come due. Two pieces of state carry this between calls: `shownProgress` is
 * set as long as a change has something to undo, and `armed` lets a cue through once per arming.
 */
#include "engine/animation/FeedbackStep.h"

#include "engine/content/FieldCodec.h"

namespace keepward {
namespace {

constexpr float kUsualSeconds = 0.2f;

enum class Kind { Scale, Move, Rotate, Color, Fade, Material, Sound, Particles, Shake, Call };
BOOST_DESCRIBE_ENUM(Kind, Scale, Move, Rotate, Color, Fade, Material, Sound, Particles, Shake, Call)

template <class Effect>
Effect NewEffect(Kind kind) {
  switch (kind) {
    case Kind::Scale:
      return ScaleChange();
    case Kind::Move:
      return MoveChange();
    case Kind::Rotate:
      return RotateChange();
    case Kind::Color:
      return ColorChange();
    case Kind::Fade:
      return FadeChange();
    case Kind::Material:
      return MaterialChange();
    case Kind::Sound:
      return SoundCue();
    case Kind::Particles:
      return ParticlesCue();
    case Kind::Shake:
      return ShakeCue();
    case Kind::Call:
      break;
  }
  return CallCue();
}

/// Visits the change or the cue, whichever it is.
template <class Effect, class Visitor>
void VisitEffect(Effect& effect, Visitor visit) {
  std::visit([&](auto& family) { std::visit(visit, family); }, effect);
}

}  // namespace

FeedbackStep FeedbackStep::FromContent(const ContentNode& node, const ContentReader& reader) {
  FeedbackStep step;
  // The kind comes first, wherever it stands in the map, because it decides which other keys are
  // allowed. The variant type is private to the class, so the helper receives it through
  // `decltype`.
  step.effect = NewEffect<decltype(effect)>(ReadAs<Kind>(node.At("kind")));
  step.target = reader.FindObject({ContentNode::Kind::Scalar, {}, ".", {}, node.location});
  const bool gradual = std::holds_alternative<Change>(step.effect);
  if (gradual) step.seconds = kUsualSeconds;

  for (const ContentNode& entry : node.AsMap()) {
    const auto read = [&](std::string_view key, auto& field) {
      if (entry.key == key) ReadField(field, entry, reader);
      return entry.key == key;
    };
    // `read` tells whether the key matched, so the chain ends at the first field that takes the
    // entry. A cue must not take `seconds` here: for a shake that key belongs to the cue's own
    // fields, and the step's length stays 0.
    const bool common = entry.key == "kind" || read("target", step.target) ||
                        read("find", step.find) || read("at", step.at) ||
                        (gradual ? read("seconds", step.seconds) || read("ease", step.ease)
                                 : read("when", step.when));
    if (!common) VisitEffect(step.effect, [&](auto& own) { ReadNamedField(own, entry, reader); });
  }
  if (step.at < 0 || step.seconds < 0) node.Fail("a step's times cannot be negative");
  return step;
}

void FeedbackStep::RemapRefs(const CloneMap& clones) {
  RemapField(target, clones);
  VisitEffect(effect, [&](auto& own) { RemapField(own, clones); });
}

void FeedbackStep::Check() const {
  // With `find` the real target is known only when a play arms the step, so there is nothing to
  // check yet.
  if (!target || !find.empty()) return;
  VisitEffect(effect, [&](const auto& own) {
    if constexpr (requires { own.Check(*target); }) own.Check(*target);
  });
}

void FeedbackStep::Arm(const SceneObject& owner, float time, FeedbackDirection direction) {
  // While a change is still shown the old target is kept, because that is the object on which it
  // must be undone.
  if (!find.empty() && !shownProgress) target = owner.Find(find);
  // Only what lies ahead is armed. A cue at 0.3 stays silent if a forward play goes on from 0.5,
  // but is armed if a backward one does.
  armed = direction == FeedbackDirection::Forwards ? at >= time : at <= time;
}

void FeedbackStep::Reach(float time, FeedbackDirection direction) {
  if (!target) return;
  if (std::holds_alternative<Change>(effect)) {
    Show(time, direction);
  } else {
    FireIfDue(time, direction);
  }
}

void FeedbackStep::Stop() {
  // The outer `get_if` accepts the null that the inner one gives for a change, so this is null
  // unless the step is a particles cue.
  const auto* particles = std::get_if<ParticlesCue>(std::get_if<Cue>(&effect));
  if (particles && target) particles->Stop(*target);
}

void FeedbackStep::Restore() {
  // Only `Show` sets the progress, and only for changes, so past this line the effect is certain
  // to hold a `Change`.
  if (!std::exchange(shownProgress, {}) || !target) return;
  std::visit([&](auto& change) { change.Restore(*target); }, std::get<Change>(effect));
}

void FeedbackStep::Show(float time, FeedbackDirection direction) {
  // A change that takes no time is made on reaching it forwards, and undone on reaching it
  // backwards.
  const bool whole = direction == FeedbackDirection::Forwards ? time >= End() : time > End();
  const float progress = whole ? 1 : InverseLerp(at, End(), time);
  // An empty progress equals no number, so the first call after a restore gets through even at 0.
  // Later calls with an unchanged progress do nothing.
  if (std::exchange(shownProgress, progress) == progress) return;
  std::visit([&](auto& change) { change.Show(*target, Eased(ease, progress)); },
             std::get<Change>(effect));
}

void FeedbackStep::FireIfDue(float time, FeedbackDirection direction) {
  if (!armed || (direction == FeedbackDirection::Forwards ? time < at : time > at)) return;
  armed = false;
  if (direction == when) {
    std::visit([&](auto& cue) { cue.Fire(*target); }, std::get<Cue>(effect));
  } else if (direction == FeedbackDirection::Backwards) {
    // Running back past a forward cue ends the particles it started; other cues have nothing to
    // take back.
    Stop();
  }
}

const std::vector<AudioClip>& FeedbackStep::Clips() const {
  static const std::vector<AudioClip> none;
  if (const Cue* cue = std::get_if<Cue>(&effect)) {
    if (const SoundCue* sound = std::get_if<SoundCue>(cue)) return sound->clips;
  }
  return none;
}

}  // namespace keepward
