#pragma once

#include <memory>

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

  /// The player asked the camera to follow the hero, or to stop following it.
  Event<> OnCenterCameraAction;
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
