#pragma once

#include <memory>

#include "core/types/Binding.h"
#include "engine/scene/Component.h"

namespace keepward {

class ActionSet;

/// The one reader of the input actions: the others subscribe to its events or ask its queries.
/// TODO: the other actions, routed by the state of the interface; the active device; rebinding.
class GameInput final : public Component {
 public:
  GameInput();
  ~GameInput() override;

  static inline Ref<GameInput> Instance;

  /// The accept action fired in this frame, or a tap ended.
  bool IsPressingInteract() const { return isPressingInteract; }
  /// A zoom key is held, or the fingers of a pinch closed in this frame.
  bool IsZoomingIn() const;
  /// A zoom key is held, or the fingers of a pinch spread in this frame.
  bool IsZoomingOut() const;

  /// The key or button of the control, as a prompt shows it: "Q", "R"; empty for a control that
  /// has none. TODO: the device in use, and the player's own keys.
  std::string GetBindingTextRaw(Binding binding) const;

  /// The player asked the camera to follow the hero, or to stop following it.
  Event<> OnCenterCameraAction;
  /// The player asked for the next wave now. TODO: raise it from its action with no panel open.
  Event<> OnStartWaveAction;
  /// A control got another key.
  Event<> OnKeyBindingChanged;
  /// A construct action while no panel is open.
  Event<> OnConstructionAction;
  /// The next or previous tab, or a construct action while a panel is open.
  Event<> OnUINextTabAction;
  Event<> OnUIPrevTabAction;

  bool isPressingInteract = false;

 private:
  void Awake() override;
  void OnDestroy() override;

  std::unique_ptr<ActionSet> playerInputActions;
  bool _isZoomingIn = false;
  bool _isZoomingOut = false;
};

}  // namespace keepward
