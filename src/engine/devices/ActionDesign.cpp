/*
 * Decides whether a binding belongs to a group and lists the faults in an action's bindings. The
 * list comes from one pass in order, because whether a part is allowed depends on the bindings
 * before it.
 */
#include "engine/devices/ActionDesign.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/devices/ControlPath.h"
#include "engine/devices/Interactions.h"

namespace keepward {

bool ActionBinding::IsInGroup(std::string_view group) const {
  // The added semicolons make only whole names match: "Keyboard;Mouse" becomes ";Keyboard;Mouse;",
  // which contains ";Mouse;" but not ";Key;".
  return groups.empty() ||
         fmt::format(";{};", groups).find(fmt::format(";{};", group)) != std::string::npos;
}

std::vector<std::string> ActionDesign::Problems() const {
  std::vector<std::string> problems;
  bool inComposite = false;
  for (size_t index = 0; index < bindings.size(); ++index) {
    const ActionBinding& binding = bindings[index];
    const auto report = [&](std::string_view what) {
      problems.push_back(fmt::format("binding {} of action '{}': {}", index, name, what));
    };
    if (!binding.IsComposite()) {
      if (!ControlPath(binding.path).IsValid()) {
        report(fmt::format("no control has the path '{}'", binding.path));
      }
      if (binding.IsPart() && !inComposite) report("a part must follow its composite");
    } else if (binding.composite != "Dpad" && binding.composite != "2DVector") {
      report(fmt::format("unknown composite '{}'", binding.composite));
    }
    // A run stays open through its parts and ends at the first plain binding. For composite, Up,
    // plain, Left this gives true, true, false, false, so Left is reported. An unknown composite
    // opens a run too, which spares its parts a second report.
    inComposite = binding.IsComposite() || (inComposite && binding.IsPart());
    // Parse reports by throwing; catching it here lets the remaining bindings be checked as well.
    try {
      Interactions::Parse(binding.interactions);
    } catch (const std::invalid_argument& error) {
      report(error.what());
    }
  }
  return problems;
}

}  // namespace keepward
