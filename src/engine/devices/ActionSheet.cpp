#include "engine/devices/ActionSheet.h"

#include <set>
#include <stdexcept>

#include "engine/devices/ActionMap.h"

namespace keepward {

void ActionSheet::OnLoaded() {
  // Stored overrides find their bindings by identifier, so no two things may share one.
  std::set<std::string> ids;
  const auto claim = [&](const std::string& id) {
    if (!ids.insert(id).second) throw std::invalid_argument(fmt::format("'{}' is used twice", id));
  };
  for (const ActionMapDesign& design : maps) {
    const ActionMap map(design);
    claim(map.Name());
    for (const Ref<MappedAction>& action : map.Actions()) {
      claim(action->Id());
      for (const ActionBinding& binding : action->Bindings()) claim(binding.id);
    }
  }
}

}  // namespace keepward
