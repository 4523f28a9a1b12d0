#pragma once

#include <map>
#include <memory>

#include "engine/math/Math.h"

union SDL_Event;

namespace keepward {

/// Feeds what SDL reports of keys, mice, fingers and controllers to the world's `Devices`, and
/// opens controllers as they are plugged in. It needs no window.
class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// `windowSize` is in the window system's units, which need not be pixels.
  void Handle(const SDL_Event& event, Vec2 windowSize);
  /// Names the character keys after what the player's layout prints on them.
  static void ReadKeyboardLayout();

 private:
  struct Controller;

  void Connect(int deviceIndex);
  void HandleController(const SDL_Event& event);

  std::map<int, std::unique_ptr<Controller>> controllers;
};

}  // namespace keepward
