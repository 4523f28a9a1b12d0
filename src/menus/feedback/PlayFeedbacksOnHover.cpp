#include "menus/feedback/PlayFeedbacksOnHover.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/platform/Failure.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Notify.h"
#include "input/navigation/MenuUIMaster.h"

namespace keepward {

void PlayFeedbacksOnHover::PlayOnHoverEntryFeedbacks() {
  if (OnHoverFeedback) OnHoverFeedback->PlayForwards();
  _hasPlayedHoverFeedback = true;
}

void PlayFeedbacksOnHover::PlayOnHoverExitFeedbacks() {
  if (OnUnHoverFeedback) {
    OnUnHoverFeedback->PlayForwards();
  } else if (OnHoverFeedback) {
    OnHoverFeedback->PlayBackwards();
  }
  _hasPlayedHoverFeedback = false;
}

void PlayFeedbacksOnHover::PlayOnExitFeedbacks() {
  const Ref<FeedbackPlayer> feedback = OnUnHoverFeedback ? OnUnHoverFeedback : OnHoverFeedback;
  if (!feedback) return;
  feedback->RestoreInitialValues();
  feedback->Stop();
  feedback->Reset();
}

void PlayFeedbacksOnHover::PassEventToParent(const PointerEvent& event) {
  NotifyNearest(Owner().Parent(), &IPointerEnterHandler::OnPointerEnter, event);
}

// The pointer makes the button the selection, so that the keys and the gamepad carry on from
// where the mouse was; the select notice that follows plays the feedback again, from where it is.
void PlayFeedbacksOnHover::OnPointerEnter(const PointerEvent& /*event*/) {
  PlayOnHoverEntryFeedbacks();
  World::Get<EventSystem>().SetSelected(GetObject());
}

void PlayFeedbacksOnHover::OnPointerExit(const PointerEvent& /*event*/) {
  PlayOnHoverExitFeedbacks();
  EventSystem& events = World::Get<EventSystem>();
  if (events.Selected().Get() == &Owner()) events.SetSelected({});
}

void PlayFeedbacksOnHover::OnPointerClick(const PointerEvent& /*event*/) {
  PlayOnHoverEntryFeedbacks();
}

// The hub remembers the button, so that a menu walked back to with the gamepad comes back to it.
void PlayFeedbacksOnHover::OnSelect() {
  PlayOnHoverEntryFeedbacks();
  if (const auto hub = MenuUIMaster::Instance) hub->SetSelectedButton(GetObject());
}

void PlayFeedbacksOnHover::OnDeselect() { PlayOnHoverExitFeedbacks(); }

void PlayFeedbacksOnHover::OnDisable() {
  if (!_hasPlayedHoverFeedback) return;
  PlayOnExitFeedbacks();
  _hasPlayedHoverFeedback = false;
}

void PlayFeedbacksOnHover::CheckContent() const {
  if (!OnHoverFeedback) throw Failure("PlayFeedbacksOnHover needs an OnHoverFeedback");
}

}  // namespace keepward
