#pragma once

#include "engine/ui/widgets/Button.h"

namespace keepward {

/// A button that carries a tooltip: the finger that was held on it to read the tooltip lifts
/// without clicking it.
class SmartUIButton final : public Button {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace keepward
