/*
 * Rejects a style whose template lacks a TooltipWindow on its root, where
 * TooltipService::WindowFor relies on finding it.
 */
#include "engine/ui/tooltips/TooltipStyle.h"

#include "engine/platform/Failure.h"
#include "engine/ui/tooltips/TooltipWindow.h"

namespace keepward {

void TooltipStyle::CheckContent() const {
  if (!window.Root()->GetComponent<TooltipWindow>()) {
    throw Failure("a TooltipStyle's window needs a TooltipWindow on its top object");
  }
}

}  // namespace keepward
