/*
 * Makes the live actions of one map from its design, finds them by key and switches them together.
 * The map owns the actions for as long as it lives and hands out only a `Ref` to each. The order
 * of the design is kept throughout, and it decides which action a search finds first.
 */
#include "engine/devices/ActionMap.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Failure.h"

namespace keepward {

ActionMap::ActionMap(const ActionMapDesign& design) : name(design.name) {
  for (const ActionDesign& action : design.actions) {
    actions.push_back(std::make_unique<MappedAction>(action, name));
  }
}

std::vector<Ref<MappedAction>> ActionMap::Actions() const {
  std::vector<Ref<MappedAction>> all;
  for (const auto& action : actions) all.emplace_back(action.get());
  return all;
}

// Each action is tested for all three keys before the next one, so an earlier action's name wins
// over a later action's identifier.
Ref<MappedAction> ActionMap::FindAction(std::string_view key) const {
  for (const auto& action : actions) {
    if (action->Name() == key || action->FullName() == key || action->Id() == key) {
      return action.get();
    }
  }
  return {};
}

Ref<MappedAction> ActionMap::RequireAction(std::string_view key) const {
  if (const Ref<MappedAction> action = FindAction(key)) return action;
  throw Failure(fmt::format("the map '{}' has no action '{}'", name, key));
}

void ActionMap::Enable() {
  for (const auto& action : actions) action->Enable();
}

void ActionMap::Disable() {
  // Walks a copied list of Refs instead of `actions` and tests each one, so an action that is gone
  // by the time its turn comes is skipped.
  for (const Ref<MappedAction>& action : Actions()) {
    if (action) action->Disable();
  }
}

// False for a map without actions.
bool ActionMap::IsEnabled() const { return std::ranges::any_of(actions, &MappedAction::IsEnabled); }

}  // namespace keepward
