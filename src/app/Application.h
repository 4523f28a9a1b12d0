#pragma once

#include <optional>
#include <string>

#include "core/scenes/SceneNames.h"
#include "engine/math/Rect.h"
#include "engine/platform/Platform.h"

namespace keepward {

/// What the command line decides.
struct LaunchOptions {
  Platform platform;
  std::string firstScene{SceneNames::kMainMenu};
  std::optional<Vec2Int> windowSize;
  std::optional<Rect> safeArea;
  /// Played with fingers, as on a phone.
  bool touch = false;
};

/// Checks the content, opens the window and the speakers, and plays until the game is told to
/// quit. Gives the exit status, having printed what went wrong if it is not 0.
int RunApplication(LaunchOptions options);

}  // namespace keepward
