#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace keepward {

/// The states and transitions of a controller with every name resolved to an index.
struct StateMachine {
  static constexpr int kNone = -1;

  enum class Kind { Trigger, Bool, Float };
  /// A value that conditions test and states may play faster by.
  struct Parameter {
    std::string name;
    Kind kind = Kind::Float;
    float initial = 0;
  };
  /// Holds while the parameter is above, or else below, the threshold.
  struct Condition {
    int parameter = kNone;
    bool above = true;
    float threshold = 0.5f;
  };
  /// A way out of a state, taken once all its conditions hold.
  struct Transition {
    int to = kNone;
    std::vector<Condition> conditions;
    /// The share of the clip that must have played; 0 for any moment.
    float exitTime = 0;
    float fade = 0;
  };
  /// A clip with its speed, and the ways out of it.
  struct State {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    int speedParameter = kNone;
    /// The first that is open is taken.
    std::vector<Transition> transitions;
  };

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

  std::vector<Parameter> parameters;
  /// The first is where an animator starts.
  std::vector<State> states;
};

/// Which clip an `Animator` plays when. An override controller is one that `extends` another and
/// gives some of its states other clips.
class AnimatorController final : public Definition {
 public:
  /// The clips of its states, in their order, each once.
  const std::vector<Ref<AnimationClip>>& Clips() const { return clips; }
  const StateMachine& Machine() const { return machine; }

 protected:
  void OnLoaded() override;

 private:
  /// A state as the controller's file writes it.
  struct StateEntry {
    Ref<AnimationClip> clip;
    float speed = 1;
    /// A float parameter that multiplies the speed.
    std::string speedFrom;

    DESIGNER_FIELDS(StateEntry, clip, speed, speedFrom)
  };
  /// A transition as the file writes it, with its conditions still in words.
  struct TransitionEntry {
    /// None means any state but the one it leads to.
    std::vector<std::string> from;
    std::string to;
    /// "OnAttack", "not Moving", "DirectionY > 0.5". With none it waits for the end of the clip.
    std::vector<std::string> when;
    float exitTime = 0;
    float fade = 0.08f;

    DESIGNER_FIELDS(TransitionEntry, from, to, when, exitTime, fade)
  };

  void AddTransition(const TransitionEntry& entry);

  std::vector<std::string> triggers;
  OrderedMap<std::string, bool> bools;
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, StateEntry> states;
  std::vector<TransitionEntry> transitions;

  StateMachine machine;
  std::vector<Ref<AnimationClip>> clips;

  DESIGNER_FIELDS(AnimatorController, triggers, bools, floats, states, transitions)
};

}  // namespace keepward
