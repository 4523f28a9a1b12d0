#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/devices/MappedAction.h"

namespace keepward {

/// Actions that are switched on and off together. Those that share a control fire in their order.
class ActionMap final : public Object {
 public:
  explicit ActionMap(const ActionMapDesign& design);

  /// A map's name is also its identifier.
  const std::string& Name() const { return name; }
  std::vector<Ref<MappedAction>> Actions() const;
  /// By name, full name or identifier.
  Ref<MappedAction> FindAction(std::string_view key) const;
  /// The same, but a miss throws.
  Ref<MappedAction> RequireAction(std::string_view key) const;

  void Enable();
  void Disable();
  /// Whether any of its actions is.
  bool IsEnabled() const;

 private:
  std::string name;
  std::vector<std::unique_ptr<MappedAction>> actions;
};

}  // namespace keepward
