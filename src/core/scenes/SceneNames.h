#pragma once

#include <string_view>

namespace keepward {

/// The scenes that the game itself opens or asks about by name, as content names them.
struct SceneNames {
  static constexpr std::string_view kMainMenu = "MainMenu";
  /// Laid over the scene being entered until that scene is ready.
  static constexpr std::string_view kLoadingScreen = "LoadingScreen";
  /// A campaign's run, new or continued.
  static constexpr std::string_view kRun = "Run";
  static constexpr std::string_view kTutorial = "Tutorial";
  /// Practice: the first map played alone.
  static constexpr std::string_view kSingleMap = "1Map";
};

}  // namespace keepward
