#pragma once

#include <filesystem>
#include <string_view>

namespace keepward {

/// What the build knows about itself.
struct BuildInfo {
  static std::string_view Version();
  static std::filesystem::path BinaryDir();
  static std::filesystem::path ContentDir();
  static std::filesystem::path BakedDir();
  /// Content that only tests, benchmarks and developer tools lay over the game's.
  static std::filesystem::path FixturesDir();
  static std::filesystem::path BakedFixturesDir();
  /// Where an installed game keeps its content and baked files, from the folder of its binary.
  static std::filesystem::path InstalledDataBesideBinary();
};

}  // namespace keepward
