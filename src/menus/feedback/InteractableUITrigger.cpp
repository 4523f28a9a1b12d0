/*
 * Turns a hover into highlight and feedback, and a press into the click feedback, the bound calls
 * and the event, in that order. The highlight and hover components are optional and looked up once
 * at waking. IsMouseOverObject is a separate test that the click path does not consult.
 */
#include "menus/feedback/InteractableUITrigger.h"

#include "core/feedback/PointerHover.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/physics/Physics.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "input/cursor/CursorVisibilityMaster.h"
#include "menus/feedback/HighlightOutline2.h"

namespace keepward {

void InteractableUITrigger::Awake() {
  highlightOutline = Owner().GetComponent<HighlightOutline2>();
  pointerHover = Owner().GetComponent<PointerHover>();
}

// A tap that closes a panel is not also a click on what lies under it.
bool InteractableUITrigger::HandlePlayerInteraction() {
  if (highlightOutline) highlightOutline->HighlightObject();
  if (pointerHover) pointerHover->OnObjectPointed(onHoverFeedback);
  const bool pressed = GameInput::Instance && GameInput::Instance->IsPressingInteract();
  // The hover response above has already run, so an object still lights up when its click is
  // refused here; without a UIManager nothing blocks the click.
  if (!pressed || (UIManager::Instance && UIManager::Instance->WasInUILastFrame())) return false;
  if (onClickFeedack) onClickFeedack->PlayForwards();
  onClickEvent.Invoke();
  OnInteractableClicked.Raise();
  return true;
}

void InteractableUITrigger::HandlePlayerStopInteraction() {
  if (pointerHover) pointerHover->OnObjectUnpointed(onHoverFeedback);
}

bool InteractableUITrigger::IsMouseOverObject() const {
  if (!CursorVisibilityMaster::Instance) return false;
  const auto hits = Physics::OverlapPoint(CursorVisibilityMaster::Instance->GetCursorPosition());
  if (hits.empty() || !hits.front()) return false;
  const SceneObject& hit = *hits.front()->GetObject();
  return &hit == &Owner() || hit.IsUnder(Owner());
}

}  // namespace keepward
