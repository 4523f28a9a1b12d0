/*
 * Makes live maps from a sheet, searches their actions and bindings, and turns the player's
 * overrides into JSON and back. Filters, overrides and searches for bindings go through Actions(),
 * which lists the actions of all maps afresh, in order. A stored override finds its binding again
 * by identifier alone.
 */
#include "engine/devices/ActionSet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/devices/ActionSheet.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"

namespace keepward {

ActionSet::ActionSet(const ActionSheet& sheet) : schemes(sheet.schemes) {
  for (const ActionMapDesign& map : sheet.maps) maps.push_back(std::make_unique<ActionMap>(map));
}

Ref<ActionMap> ActionSet::RequireMap(std::string_view name) const {
  for (const auto& map : maps) {
    if (map->Name() == name) return map.get();
  }
  throw Failure(fmt::format("there is no action map '{}'", name));
}

std::vector<Ref<MappedAction>> ActionSet::Actions() const {
  std::vector<Ref<MappedAction>> all;
  for (const auto& map : maps) std::ranges::copy(map->Actions(), std::back_inserter(all));
  return all;
}

// A bare name that two maps share gives the action of the earlier map; "Map/Action" tells them
// apart.
Ref<MappedAction> ActionSet::FindAction(std::string_view key) const {
  for (const auto& map : maps) {
    if (const Ref<MappedAction> action = map->FindAction(key)) return action;
  }
  return {};
}

bool ActionSet::Contains(Ref<MappedAction> action) const {
  // Another set made from the same sheet has an action of the same full name, so the one found
  // here is compared with the action itself.
  return action && FindAction(action->FullName()) == action;
}

std::vector<ActionBinding> ActionSet::Bindings() const {
  std::vector<ActionBinding> all;
  for (const auto& action : Actions())
    std::ranges::copy(action->Bindings(), std::back_inserter(all));
  return all;
}

std::optional<ActionSet::BindingPlace> ActionSet::FindBinding(const ActionBinding& mask) const {
  for (const Ref<MappedAction>& action : Actions()) {
    const auto& bindings = action->Bindings();
    // A field the mask leaves empty matches everything, so an empty mask finds the very first
    // binding. The path is compared with the one in effect: a binding moved from A to B is found
    // by B and no longer by A.
    const auto found = std::ranges::find_if(bindings, [&](const ActionBinding& binding) {
      return (mask.id.empty() || binding.id == mask.id) &&
             (mask.path.empty() || binding.EffectivePath() == mask.path) &&
             (mask.groups.empty() || binding.IsInGroup(mask.groups));
    });
    if (found != bindings.end()) {
      return BindingPlace{action, static_cast<int>(found - bindings.begin())};
    }
  }
  return std::nullopt;
}

int ActionSet::FindSchemeIndex(std::string_view name) const {
  const auto found = std::ranges::find(schemes, name, &ControlScheme::name);
  return found == schemes.end() ? -1 : static_cast<int>(found - schemes.begin());
}

void ActionSet::SetFilter(ActionFilter narrowed) {
  filter = std::move(narrowed);
  // Passes on the member, because `narrowed` has been moved from.
  for (const Ref<MappedAction>& action : Actions()) action->SetFilter(filter);
}

void ActionSet::Enable() {
  for (const auto& map : maps) map->Enable();
}

void ActionSet::Disable() {
  // The list of Refs is taken across all maps up front, so the loop touches neither `maps` nor an
  // action that has gone meanwhile.
  for (const Ref<MappedAction>& action : Actions()) {
    if (action) action->Disable();
  }
}

std::string ActionSet::SaveOverrides() const {
  auto entries = nlohmann::ordered_json::array();
  for (const Ref<MappedAction>& action : Actions()) {
    for (const ActionBinding& binding : action->Bindings()) {
      if (binding.overridePath.empty()) continue;
      // LoadOverrides reads back only "id" and "path". Without any override the result is
      // {"bindings":[]}, and loading that clears all overrides.
      entries.push_back({{"action", action->FullName()},
                         {"id", binding.id},
                         {"path", binding.overridePath},
                         {"interactions", ""},
                         {"processors", ""}});
    }
  }
  return nlohmann::ordered_json{{"bindings", entries}}.dump();
}

bool ActionSet::LoadOverrides(std::string_view json) {
  // Everything is read into this list before any binding changes, so a missing "id" in the last
  // entry still leaves the present overrides as they were.
  std::vector<std::pair<std::string, std::string>> pathsById;
  try {
    const auto document = nlohmann::ordered_json::parse(json);
    for (const auto& entry : document.at("bindings")) {
      pathsById.emplace_back(entry.at("id").get<std::string>(),
                             entry.at("path").get<std::string>());
    }
  } catch (const nlohmann::json::exception& error) {
    Log::Warning("The stored key bindings cannot be read: {}", error.what());
    return false;
  }

  // Bindings that the text does not mention must fall back to their own path.
  RemoveOverrides();
  for (const auto& [id, path] : pathsById) {
    ActionBinding mask;
    mask.id = id;
    // An empty identifier would make an empty mask, which matches the first binding of the set, so
    // it is ruled out before the search.
    const auto place = id.empty() ? std::nullopt : FindBinding(mask);
    if (place && !place->action->Bindings()[place->index].IsComposite() &&
        ControlPath(path).IsValid()) {
      place->action->SetOverride(place->index, path);
    } else {
      Log::Warning("Skipped the stored binding of '{}' to '{}'", id, path);
    }
  }
  return true;
}

void ActionSet::RemoveOverrides() {
  for (const Ref<MappedAction>& action : Actions()) action->RemoveOverrides();
}

}  // namespace keepward
