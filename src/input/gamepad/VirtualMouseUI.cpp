#include "input/gamepad/VirtualMouseUI.h"

#include "engine/platform/Failure.h"

namespace keepward {

void VirtualMouseUI::CheckContent() const {
  if (!_virtualMouse) throw Failure("the gamepad's cursor needs its image, _virtualMouse");
}

}  // namespace keepward
