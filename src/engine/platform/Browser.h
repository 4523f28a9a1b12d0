#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/System.h"

namespace keepward {

/// Opens addresses outside the game. Only a window passes them on to the desktop, so a test or a
/// simulated run never starts another program.
class Browser final : public System {
 public:
  void Open(const std::string& address) { OnOpen.Raise(address); }

  Event<const std::string&> OnOpen;
};

}  // namespace keepward
