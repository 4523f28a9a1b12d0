#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Notices.h"

namespace keepward {

class FeedbackPlayer;

/// Plays a control's sound when it is clicked, tapped or submitted while it can be used. It sits
/// beside the control, ahead of it, so that the sound starts even when the click closes the
/// screen; and it listens for itself, so that code that sets the control's listeners afresh
/// cannot silence it.
class ClickSound final : public Component, public IPointerClickHandler, public ISubmitHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 private:
  void CheckContent() const override;
  void Play();

  Ref<FeedbackPlayer> feedback;

  DESIGNER_FIELDS(ClickSound, feedback)
};

}  // namespace keepward
