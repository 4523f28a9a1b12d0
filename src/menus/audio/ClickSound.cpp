/*
 * Clicks and submits both reach Play, which checks the control at that moment and stays silent if
 * it is inactive, disabled or not interactable.
 */
#include "menus/audio/ClickSound.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/platform/Failure.h"
#include "engine/ui/widgets/Selectable.h"

namespace keepward {

void ClickSound::OnPointerClick(const PointerEvent& /*event*/) { Play(); }

void ClickSound::OnSubmit() { Play(); }

void ClickSound::Play() {
  const Ref<Selectable> control = GetComponent<Selectable>();
  if (control && control->IsActiveAndEnabled() && control->IsInteractable() && feedback) {
    feedback->Play();
  }
}

// Throws for a missing feedback or control, cases that Play passes over in silence.
void ClickSound::CheckContent() const {
  if (!feedback) throw Failure("ClickSound needs a feedback to play");
  if (!GetComponent<Selectable>()) throw Failure("ClickSound belongs beside a control");
}

}  // namespace keepward
