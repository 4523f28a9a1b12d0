/*
 * Turns the names a controller is written with into indices of a `StateMachine`, once, as it
 * loads, so that a transition is followed without searching by text. `OnLoaded` adds the
 * parameters, then the states, then the transitions, because each step looks up names that an
 * earlier one has added. A name that leads nowhere, or a condition that cannot be read, throws a
 * `Failure`.
 */
#include "engine/animation/AnimatorController.h"

#include <sstream>

#include "engine/platform/Failure.h"

namespace keepward {
namespace {

using Kind = StateMachine::Kind;

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? StateMachine::kNone : static_cast<int>(found - list.begin());
}

int RequireState(const StateMachine& machine, const std::string& name) {
  const int index = machine.FindState(name);
  if (index == StateMachine::kNone) throw Failure(fmt::format("there is no state '{}'", name));
  return index;
}

// The first parameter of that name decides. Triggers are added before floats, so a float that
// shares a trigger's name is not found.
int RequireParameter(const StateMachine& machine, const std::string& name, bool isFloat) {
  const int index = machine.FindParameter(name);
  if (index == StateMachine::kNone || (machine.parameters[index].kind == Kind::Float) != isFloat) {
    throw Failure(fmt::format("there is no {} '{}'", isFloat ? "float" : "trigger or bool", name));
  }
  return index;
}

StateMachine::Condition ParseCondition(const StateMachine& machine, const std::string& text) {
  std::istringstream words(text);
  std::string first, second;
  words >> first >> second;

  StateMachine::Condition condition;
  // The default threshold of 0.5 lies between the 1 of a bool that is on and the 0 of one that is
  // off.
  if (second.empty()) return {RequireParameter(machine, first, false)};
  // Testing for the end of the text turns away extra words, and a trailing space too.
  if (first == "not" && words.eof()) return {RequireParameter(machine, second, false), false};
  if ((second == ">" || second == "<") && words >> condition.threshold && words.eof()) {
    return {RequireParameter(machine, first, true), second == ">", condition.threshold};
  }
  throw Failure(fmt::format("'{}' is none of 'Name', 'not Name', 'Name > 1', 'Name < 1'", text));
}

}  // namespace

int StateMachine::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

int StateMachine::FindState(std::string_view name) const { return IndexOf(states, name); }

void AnimatorController::OnLoaded() {
  if (states.empty()) throw Failure("a controller needs at least one state");

  auto& parameters = machine.parameters;
  for (const auto& name : triggers) parameters.push_back({name, Kind::Trigger});
  for (const auto& [name, on] : bools) parameters.push_back({name, Kind::Bool, on ? 1.0f : 0.0f});
  for (const auto& [name, value] : floats) parameters.push_back({name, Kind::Float, value});

  for (const auto& [name, entry] : states) {
    auto& state = machine.states.emplace_back(StateMachine::State{name, entry.clip, entry.speed});
    if (!entry.speedFrom.empty()) {
      state.speedParameter = RequireParameter(machine, entry.speedFrom, true);
    }
    if (entry.clip && std::ranges::count(clips, entry.clip) == 0) clips.push_back(entry.clip);
  }
  for (const TransitionEntry& entry : transitions) AddTransition(entry);
}

void AnimatorController::AddTransition(const TransitionEntry& entry) {
  if (entry.exitTime < 0 || entry.exitTime > 1) throw Failure("an exit time lies from 0 to 1");

  StateMachine::Transition transition{
      RequireState(machine, entry.to), {}, entry.exitTime, entry.fade};
  for (const auto& text : entry.when)
    transition.conditions.push_back(ParseCondition(machine, text));
  // Otherwise an entry with neither a condition nor an exit time would be open from the first
  // moment of its state.
  if (entry.when.empty() && entry.exitTime == 0) transition.exitTime = 1;

  for (const auto& name : entry.from) {
    // Transitions keep the order of the file, which is their priority, since the first open one is
    // taken.
    machine.states[RequireState(machine, name)].transitions.push_back(transition);
  }
  if (!entry.from.empty()) return;
  // The target is left out, or it would keep restarting itself while the conditions hold. An entry
  // can still ask for that by naming the target in `from`.
  for (auto& state : machine.states) {
    if (state.name != entry.to) state.transitions.push_back(transition);
  }
}

}  // namespace keepward
