#pragma once

#include "core/contracts/IInteractable.h"
#include "engine/content/BoundActions.h"
#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;
class HighlightOutline2;
class PointerHover;

/// Makes an object of the world a target of the pointer: it lights up while hovered, and a click
/// plays its feedback and runs the calls bound to it, such as opening a screen.
class InteractableUITrigger final : public Component, public IInteractable {
 public:
  bool IsInteractable() const override { return true; }
  /// True when it took a click.
  bool HandlePlayerInteraction() override;
  void HandlePlayerStopInteraction() override;
  CursorType GetCursorType() const override { return cursorType; }
  /// Whether the first collider at the cursor is this object's or a descendant's.
  bool IsMouseOverObject() const;

  Event<> OnInteractableClicked;

 private:
  void Awake() override;

  CursorType cursorType = CursorType::UI;
  /// Forwards on hover, backwards once the pointer leaves.
  Ref<FeedbackPlayer> onHoverFeedback;
  Ref<FeedbackPlayer> onClickFeedack;
  BoundActions onClickEvent;
  Ref<HighlightOutline2> highlightOutline;
  Ref<PointerHover> pointerHover;

  DESIGNER_FIELDS(InteractableUITrigger, cursorType, onHoverFeedback, onClickFeedack, onClickEvent)
};

}  // namespace keepward
