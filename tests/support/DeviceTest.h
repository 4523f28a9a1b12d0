#pragma once

#include "engine/devices/Devices.h"
#include "support/WorldTest.h"

namespace keepward {

/// A world whose player is the test.
class DeviceTest : public WorldTest {
 protected:
  static Devices& Hardware() { return World::Get<Devices>(); }

  /// Feeds the events, as the window would, and runs one frame.
  void Send(const auto&... events) {
    (Hardware().Feed(events), ...);
    RunFrames();
  }
};

}  // namespace keepward
