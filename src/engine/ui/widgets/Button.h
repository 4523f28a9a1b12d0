#pragma once

#include "engine/content/BoundActions.h"
#include "engine/ui/widgets/Selectable.h"

namespace keepward {

/// A control that does something when it is clicked, tapped or submitted.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  /// Raised after the designer's `onClick` calls, which `OnClick.Clear()` leaves alone. A listener
  /// may destroy the button or give it other listeners.
  Event<> OnClick;

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 private:
  void Click();

  BoundActions onClick;

  DESIGNER_FIELDS(Button, onClick)
};

}  // namespace keepward
