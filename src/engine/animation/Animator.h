#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ObjectPoser.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace keepward {

template <class T, Phase kPhase>
class Ticker;

/// Plays the clips of a controller: it follows the transitions, calls the clips' events on the
/// components of its object, and moves the objects that the clips name. Bones are not its work: a
/// rig on the same object reads the playhead when it is drawn.
///
/// Disabling it, or deactivating its object, returns it to its first state and its parameters to
/// their initial values.
class Animator final : public Component {
 public:
  Ref<AnimatorController> Controller() const { return controller; }
  /// Parameters and the present state carry over by name, so a swing goes on with a new weapon.
  void SetController(Ref<AnimatorController> value);

  /// A trigger stays set until a transition uses it. Naming a parameter that the controller lacks
  /// only logs a warning.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  bool IsTriggerSet(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  /// Cuts to a state, `progress` of the way into its clip. The events before that are left out.
  void Play(std::string_view stateName, float progress = 0);
  /// Empty without a controller.
  std::string_view CurrentState() const;
  Ref<AnimationClip> CurrentClip() const;
  Playhead GetPlayhead() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Clock = Ticker<Animator, Phase::Animation>;
  friend Clock;

  bool WantsTick() const { return IsActiveAndEnabled() && controller; }
  void Tick();
  void Advance(float seconds);
  /// The clip time of the next event, exit time or end.
  float NextStop() const;
  /// False if a receiver reset or redirected the animator.
  bool RaiseDueEvents();
  /// `atStop` tells that the clip has only just reached its present time.
  bool TakeTransition(bool atStop);
  bool Holds(const StateMachine::Condition& condition) const;
  void Enter(int index, float fadeSeconds);
  void Rewind();

  const StateMachine::State& State() const { return controller->Machine().states[state]; }
  float Speed() const;
  int FindParameter(std::string_view name, StateMachine::Kind kind) const;
  float Read(int parameter) const;
  void Write(int parameter, float value);

  Ref<AnimatorController> controller;
  /// Keeps playing while the game is paused, as a figure in a menu should.
  bool realTime = false;

  /// Empty while all have their initial values.
  std::vector<float> parameters;
  int state = 0;
  float time = 0;
  size_t nextEvent = 0;
  /// Counts the cuts made from outside, which end the frame's playing.
  unsigned cuts = 0;
  ClipMoment fadingOut;
  float fadeLength = 0;
  float fadeLeft = 0;
  ObjectPoser poser;
  bool ticking = false;

  DESIGNER_FIELDS(Animator, controller, realTime)
};

}  // namespace keepward
