#pragma once

namespace keepward {

/// The two plain actions that several screens share.
class ButtonsFunctions {
 public:
  /// Loads the active scene again through the loading screen, at full speed. A campaign goes on
  /// from its slot's last automatic save, since the slot stays chosen; a single map and the
  /// tutorial start afresh.
  static void RestartLevel();
  /// Closes the game.
  static void Quit();
};

}  // namespace keepward
