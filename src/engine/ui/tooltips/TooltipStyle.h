#pragma once

#include "engine/content/Definition.h"
#include "engine/content/Template.h"

namespace keepward {

/// One look of tooltip. Everything with that look shares one window.
class TooltipStyle final : public Definition {
 public:
  /// Has a `TooltipWindow` on its top object.
  Template window;

 protected:
  void CheckContent() const override;

 private:
  DESIGNER_FIELDS(TooltipStyle, window)
};

}  // namespace keepward
