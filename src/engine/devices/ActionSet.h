#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/devices/ActionMap.h"

namespace keepward {

class ActionSheet;

/// A working copy of an `ActionSheet`, with the player's binding overrides. Its actions stop when
/// it is destroyed.
class ActionSet final : public Object {
 public:
  /// Where a binding sits: its action, and its index among that action's bindings.
  struct BindingPlace {
    Ref<MappedAction> action;
    int index;
  };

  explicit ActionSet(const ActionSheet& sheet);

  /// Throws if there is no such map.
  Ref<ActionMap> RequireMap(std::string_view name) const;
  /// Those of all maps, in order.
  std::vector<Ref<MappedAction>> Actions() const;
  /// By name, "Map/Action" or identifier.
  Ref<MappedAction> FindAction(std::string_view key) const;
  bool Contains(Ref<MappedAction> action) const;
  std::vector<ActionBinding> Bindings() const;
  /// The first binding that has whichever of `id`, `path` and `groups` the mask sets.
  std::optional<BindingPlace> FindBinding(const ActionBinding& mask) const;

  const std::vector<ControlScheme>& Schemes() const { return schemes; }
  /// -1 if there is no such scheme.
  int FindSchemeIndex(std::string_view name) const;
  const ActionFilter& Filter() const { return filter; }
  void SetFilter(ActionFilter narrowed);

  void Enable();
  void Disable();

  /// {"bindings": [{"action", "id", "path", "interactions", "processors"}]}, overridden ones only.
  std::string SaveOverrides() const;
  /// Replaces all overrides. False, with a warning and nothing changed, if the text is unreadable.
  /// An entry whose binding or control no longer exists is skipped.
  bool LoadOverrides(std::string_view json);
  void RemoveOverrides();

 private:
  std::vector<std::unique_ptr<ActionMap>> maps;
  std::vector<ControlScheme> schemes;
  ActionFilter filter;
};

}  // namespace keepward
