#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/devices/Devices.h"
#include "engine/devices/MappedAction.h"

namespace keepward {

/// Asks the player to press the button that a binding shall have from now on.
struct RebindRequest {
  Ref<MappedAction> action;
  int bindingIndex = 0;
  /// Controls ("<Gamepad>/leftStick/up") or whole devices ("Keyboard") that are not accepted.
  std::vector<std::string> excludedPaths = {};
  /// Real seconds to wait after a press for a better one: a firmer press, or a real button after
  /// a stick's direction.
  float waitAfterMatch = 0;
  /// Called once the override is in place. Neither is called if the action is destroyed first.
  std::function<void()> onComplete = {};
  std::function<void()> onCancel = {};
};

/// Turns what the `Devices` do into the notices of the enabled actions, and rebinds them.
class ControlMapper final : public System {
 public:
  ControlMapper();

  /// What a prompt shows for a binding: "Escape", "Up Arrow", "LMB", "A", "D-Pad/Left", "LS".
  std::string DisplayName(const ActionBinding& binding) const;

  /// Cancels a rebinding under way. The presses that it could accept reach nobody else, so the
  /// new key does not also click the button that started it.
  void StartRebinding(RebindRequest request);
  void CancelRebinding();
  bool IsRebinding() const { return rebinding && rebinding->request.action; }

  /// Every notice of every action, ahead of the action's own listeners.
  Event<const ActionNotice&> OnActionChanged;

 private:
  friend class MappedAction;

  /// A rebinding under way: the best control heard so far, and when it is decided.
  struct Rebinding {
    RebindRequest request;
    std::string bestPath = {};
    float bestScore = 0;
    float decidesAt = 0;
  };

  void Register(Ref<MappedAction> action) { enabledActions.push_back(action); }
  void Unregister(Ref<MappedAction> action) { std::erase(enabledActions, action); }

  void Run(Phase phase) override;
  void HandleControlChanged(Ref<Device> device, int control);
  bool OfferPress(const Device& device, int control, float amount);
  void AdvanceRebinding();
  RebindRequest EndRebinding();

  std::vector<Ref<MappedAction>> enabledActions;
  std::optional<Rebinding> rebinding;
};

}  // namespace keepward
