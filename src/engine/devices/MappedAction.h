#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/devices/ActionDesign.h"
#include "engine/devices/ControlPath.h"
#include "engine/devices/Device.h"
#include "engine/devices/Interactions.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace keepward {

class MappedAction;

enum class ActionPhase { Started, Performed, Canceled };

/// What happened to an action, and which control did it.
struct ActionNotice {
  Ref<MappedAction> action;
  ActionPhase phase;
  Ref<Device> device;
  int control;
  Vec2 value;

  bool IsPressed() const;
};

/// Narrows which bindings and devices an action listens to. Empty means all.
struct ActionFilter {
  std::string bindingGroup;
  std::optional<std::vector<Ref<Device>>> devices;
};

/// Something the player can do, and the controls bound to it. It usually belongs to an
/// `ActionMap`, but a component may own one directly. It begins disabled.
class MappedAction final : public Object {
 public:
  /// Throws if the design has problems.
  explicit MappedAction(ActionDesign design, std::string_view mapName = {});

  const std::string& Name() const { return design.name; }
  /// "Map/Action".
  const std::string& FullName() const { return fullName; }
  const std::string& Id() const { return design.id; }
  ActionType Type() const { return design.type; }

  /// The initial-state check happens when the next frame begins, so there is time to subscribe.
  void Enable();
  /// An action under way is canceled.
  void Disable();
  bool IsEnabled() const { return enabled; }

  /// A button reads (1, 0) while it is held. A disabled action reads zero and answers no to all.
  Vec2 Value() const { return driver.value; }
  bool IsPressed() const;
  bool WasPerformedThisFrame() const;
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;

  const std::vector<ActionBinding>& Bindings() const { return design.bindings; }
  /// An empty path removes the override. Throws for a composite or a path that names no control.
  void SetOverride(int bindingIndex, std::string path);
  void RemoveOverrides();
  void SetFilter(ActionFilter narrowed);

  Event<const ActionNotice&> OnStarted;
  Event<const ActionNotice&> OnPerformed;
  Event<const ActionNotice&> OnCanceled;

 private:
  friend class ControlMapper;

  /// A binding made ready for matching.
  struct Wire {
    ControlPath path;
    std::vector<ControlPath::Place> places;
    int root;  ///< Its composite if it is a part, otherwise itself.
    Interactions interactions;
  };

  /// A control or a composite that is away from rest.
  struct Input {
    int binding = 0;
    Ref<Device> device;
    int control = 0;
    Vec2 value{};
  };

  void Rewire();
  void Restart();
  bool Listens(int binding, const Device& device, int control) const;
  Vec2 CompositeValue(int composite) const;

  void HandleControlChanged(Ref<Device> device, int control);
  /// Once a frame, after its events.
  void Advance();
  void CheckInitialState();
  void Accept(const Input& input);
  Input Strongest(const Input& changed);
  void Drive(const Input& input);
  void Begin();
  void End(const Input& released);
  /// False if a listener disabled or destroyed the action.
  bool Notify(ActionPhase phase);

  ActionDesign design;
  std::string fullName;
  ActionFilter filter;
  std::vector<Wire> wires;

  bool enabled = false;
  bool initialCheckDue = false;
  std::vector<Input> held;
  Input driver;
  Interactions interactions;  ///< Of the binding that started the action.
  std::optional<float> holdEndsAt;
  int64_t performedFrame = -1;
  int64_t pressedFrame = -1;
  int64_t releasedFrame = -1;
};

}  // namespace keepward
