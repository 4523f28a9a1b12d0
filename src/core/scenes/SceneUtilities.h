#pragma once

namespace keepward {

/// Tears the game down before a return to the main menu.
class SceneUtilities {
 public:
  /// Destroys every active object of every scene, the kept ones included. A kept object that is
  /// inactive survives.
  static void DestroyAllObjects();
  /// Tears the game down as above and opens the main menu at the normal pace.
  static void LeaveForMainMenu();
};

}  // namespace keepward
