/*
 * Plays a controller's state machine on an object. Each tick walks the current clip from stop to
 * stop, raising events and taking transitions on the way, and then applies the pose that
 * GetPlayhead describes. Event receivers may call back into the animator in the middle of that
 * walk, so Play, SetController and OnDisable raise the cuts counter, and the walk ends when it
 * sees a change. Transitions taken by the walk itself leave the counter alone.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Ticker.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Log.h"

namespace keepward {
namespace {

using Kind = StateMachine::Kind;
constexpr int kNone = StateMachine::kNone;

/// Keeps a frame's work finite when a speed is infinite.
constexpr float kFastest = 1000;

void CallReceivers(const SceneObject& object, const AnimationClip& clip, const ClipEvent& event) {
  const ContentNode argument{
      ContentNode::Kind::Scalar, {}, std::to_string(event.value.value_or(0)), {}, clip.DefinedAt()};
  for (const Ref<ComponentBase>& component : object.GetComponents<ComponentBase>()) {
    // Components without the action are passed over, so an event that nothing on the object
    // handles has no effect.
    if (const NamedAction* action = Content().Types().FindAction(event.name, *component)) {
      Guarded([&] { action->bind(event.value ? &argument : nullptr, argument)(*component); });
    }
  }
}

}  // namespace

void Animator::SetController(Ref<AnimatorController> value) {
  if (value == controller) return;
  const Ref<AnimatorController> old = controller;
  // The playhead, state name and values are read before the swap, since they only make sense with
  // the old controller.
  const Playhead before = GetPlayhead();
  const std::string_view oldState = CurrentState();
  const bool begun = time > 0 || nextEvent > 0;
  const std::vector<float> oldValues = std::exchange(parameters, {});

  controller = value;
  ++cuts;
  Enter(0, 0);
  poser.Release();
  if (!controller) return;
  if (IsActiveAndEnabled()) Clock::Add(*this);

  const StateMachine& machine = controller->Machine();
  // The list is empty unless a parameter was written, which needs a controller, so old is not
  // dereferenced when there was none.
  for (size_t i = 0; i < oldValues.size(); ++i) {
    const StateMachine::Parameter& parameter = old->Machine().parameters[i];
    const int same = machine.FindParameter(parameter.name);
    if (same != kNone && machine.parameters[same].kind == parameter.kind) Write(same, oldValues[i]);
  }

  state = std::max(machine.FindState(oldState), 0);
  const Ref<AnimationClip> clip = CurrentClip();
  if (CurrentState() != oldState || !begun || !clip || !before.current.clip) return;
  // Keeps the progress, not the seconds: 1.5 seconds into a clip of 2 becomes 3 seconds into a
  // clip of 4.
  time = before.current.time * (clip->Length() / before.current.clip->Length());
  // Events at exactly this time count as already raised. Play differs: an event at its starting
  // point is still to come.
  nextEvent =
      std::ranges::count_if(clip->Events(), [&](auto& event) { return event.time <= time; });
}

void Animator::SetTrigger(std::string_view name) { Write(FindParameter(name, Kind::Trigger), 1); }

void Animator::ResetTrigger(std::string_view name) { Write(FindParameter(name, Kind::Trigger), 0); }

void Animator::SetBool(std::string_view name, bool value) {
  Write(FindParameter(name, Kind::Bool), value ? 1 : 0);
}

void Animator::SetFloat(std::string_view name, float value) {
  Write(FindParameter(name, Kind::Float), value);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return Read(FindParameter(name, Kind::Trigger)) != 0;
}

bool Animator::GetBool(std::string_view name) const {
  return Read(FindParameter(name, Kind::Bool)) != 0;
}

float Animator::GetFloat(std::string_view name) const {
  return Read(FindParameter(name, Kind::Float));
}

void Animator::Play(std::string_view stateName, float progress) {
  if (!controller) return;
  const int index = controller->Machine().FindState(stateName);
  if (index == kNone) {
    Log::Warning("The animator of {} has no state '{}'.", Owner().Path(), stateName);
    return;
  }
  ++cuts;
  Enter(index, 0);
  if (const Ref<AnimationClip> clip = CurrentClip()) {
    time = Clamp01(progress) * clip->Length();
    nextEvent =
        std::ranges::count_if(clip->Events(), [&](auto& event) { return event.time < time; });
  }
}

std::string_view Animator::CurrentState() const {
  return controller ? State().name : std::string_view();
}

Ref<AnimationClip> Animator::CurrentClip() const { return controller ? State().clip : nullptr; }

Playhead Animator::GetPlayhead() const {
  if (fadeLeft <= 0) return {{CurrentClip(), time}};
  // The weight grows as the fade runs out: with 0.1 of 0.4 seconds left, the current clip has a
  // share of 0.75.
  return {{CurrentClip(), time}, fadingOut, 1 - fadeLeft / fadeLength};
}

void Animator::OnEnable() { Clock::Add(*this); }

// Resetting here rather than when enabled keeps what a parent sets just before this one wakes.
void Animator::OnDisable() {
  ++cuts;
  parameters.clear();
  Enter(0, 0);
}

void Animator::Tick() {
  Advance(realTime ? Time::RealDelta() : Time::Delta());
  // Checked after advancing, because a receiver may have switched the animator off or taken its
  // controller away.
  if (WantsTick()) poser.Apply(Owner(), *controller, GetPlayhead());
}

// Walks from stop to stop, so that one long frame does just what many short ones would.
void Animator::Advance(float seconds) {
  // Conditions set since the last tick take effect before any time passes.
  TakeTransition(false);
  while (const AnimationClip* clip = State().clip.Get()) {
    if (!RaiseDueEvents()) return;
    if (clip->Loops() && time >= clip->Length()) {
      // Events at the very end have been raised by now, and the next round of the loop raises
      // those at time 0. At speed 2, 0.75 seconds take a looping clip of length 1 through its end
      // after 0.5 and on to time 0.5.
      Rewind();
      continue;
    }
    const float speed = Speed();
    // A finished or halted clip leaves the loop with its seconds unspent, so the fade below still
    // moves on.
    if (seconds <= 0 || speed <= 0 || time >= clip->Length()) break;

    const float stop = NextStop();
    const float needed = (stop - time) / speed;
    const float spent = std::min(needed, seconds);
    // Lands on the stop itself instead of a rounded sum, because TakeTransition compares the time
    // of a looping clip with its exit for equality.
    time = needed <= seconds ? stop : std::min(stop, time + spent * speed);
    seconds -= spent;
    // Fades run in plain seconds, whatever the speed of the clip.
    fadeLeft -= spent;
    if (time < stop) return;

    if (!RaiseDueEvents()) return;
    TakeTransition(true);
  }
  fadeLeft -= seconds;
}

float Animator::NextStop() const {
  const StateMachine::State& current = State();
  const AnimationClip& clip = *current.clip;
  float stop = nextEvent < clip.Events().size() ? clip.Events()[nextEvent].time : clip.Length();
  for (const StateMachine::Transition& transition : current.transitions) {
    const float exit = transition.exitTime * clip.Length();
    // Exits already reached are left out, so the walk moves forward. In a clip of length 2 with an
    // event at 1.5, an exit time of 0.5 stops the walk at 1 first.
    if (exit > time) stop = std::min(stop, exit);
  }
  return stop;
}

bool Animator::RaiseDueEvents() {
  const AnimationClip& clip = *State().clip;
  const unsigned cutsBefore = cuts;
  while (nextEvent < clip.Events().size() && clip.Events()[nextEvent].time <= time) {
    // The index moves on before the call, so a receiver that restarts the clip does not have its
    // new index advanced afterwards.
    CallReceivers(Owner(), clip, clip.Events()[nextEvent++]);
    if (cuts != cutsBefore) return false;
  }
  return true;
}

bool Animator::TakeTransition(bool atStop) {
  const StateMachine::State& current = State();
  const AnimationClip* clip = current.clip.Get();
  for (const StateMachine::Transition& transition : current.transitions) {
    if (transition.exitTime > 0 && clip) {
      // A loop passes its exit time once a round; any other clip stays beyond it.
      const float exit = transition.exitTime * clip->Length();
      // A looping clip passes only when the walk has just stopped on the exit, so a condition that
      // comes true later waits for the next round.
      if (clip->Loops() ? !atStop || time != exit : time < exit) continue;
    }
    if (!std::ranges::all_of(transition.conditions, [&](auto& each) { return Holds(each); })) {
      continue;
    }
    for (const StateMachine::Condition& condition : transition.conditions) {
      const Kind kind = controller->Machine().parameters[condition.parameter].kind;
      // Only the transition that is taken uses up its triggers; a trigger that leads nowhere yet
      // stays set.
      if (kind == Kind::Trigger) Write(condition.parameter, 0);
    }
    Enter(transition.to, transition.fade);
    return true;
  }
  return false;
}

bool Animator::Holds(const StateMachine::Condition& condition) const {
  const float value = Read(condition.parameter);
  // Both comparisons are strict, so a value equal to the threshold satisfies neither direction.
  return condition.above ? value > condition.threshold : value < condition.threshold;
}

// The outgoing moment must be stored before state and time change. With 0.3 of a 0.4 second fade
// left, the older clip still has a share of 0.75 and stays the one faded from.
void Animator::Enter(int index, float fadeSeconds) {
  // When a fade is cut short, the next one starts from whichever clip shows more.
  if (fadeSeconds > 0 && fadeLeft <= fadeLength / 2) fadingOut = {CurrentClip(), time};
  fadeLength = fadeLeft = fadeSeconds;
  state = index;
  Rewind();
}

void Animator::Rewind() {
  time = 0;
  nextEvent = 0;
}

float Animator::Speed() const {
  const StateMachine::State& current = State();
  const float speed =
      current.speed * (current.speedParameter == kNone ? 1 : Read(current.speedParameter));
  // An infinite speed would need no time to reach a stop, and a looping clip would then never use
  // up the frame. A negative or NaN product counts as standing still.
  return speed > 0 ? std::min(speed, kFastest) : 0;
}

int Animator::FindParameter(std::string_view name, Kind kind) const {
  if (!controller) return kNone;
  const StateMachine& machine = controller->Machine();
  const int index = machine.FindParameter(name);
  if (index != kNone && machine.parameters[index].kind == kind) return index;
  Log::Warning("The animator of {} has no parameter '{}' of that kind.", Owner().Path(), name);
  // Read answers 0 for this index and Write ignores it, so a wrong name costs a warning and
  // nothing else.
  return kNone;
}

float Animator::Read(int parameter) const {
  if (parameter == kNone) return 0;
  return parameters.empty() ? controller->Machine().parameters[parameter].initial
                            : parameters[parameter];
}

void Animator::Write(int parameter, float value) {
  if (parameter == kNone) return;
  // An empty list stands for the initial values; the first write copies them all, so that indices
  // match the machine's parameters.
  if (parameters.empty()) {
    for (const auto& each : controller->Machine().parameters) parameters.push_back(each.initial);
  }
  parameters[parameter] = value;
}

}  // namespace keepward
