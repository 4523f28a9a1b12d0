#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace keepward {

class TypeRegistry;

/// What a `World` is handed from outside. Time arrives through `World::RunFrame`.
struct Platform {
  /// Folders of content; a file in a later one adds to its namesake in an earlier one (see
  /// `ContentFiles`).
  std::vector<std::filesystem::path> contentDirs;
  /// What the build made of their art and sound, in the same order.
  std::vector<std::filesystem::path> bakedDirs;
  /// Where saves and preferences live. If empty, preferences stay in memory.
  std::filesystem::path dataDir;
  uint64_t seed = 1;
  /// Whether the developer keys and cheats act.
  bool developer = false;
  std::function<void(TypeRegistry&)> registerTypes;
  /// The date and the time of day.
  std::function<std::chrono::system_clock::time_point()> calendar = std::chrono::system_clock::now;
};

/// The user's data folder for an application, following the XDG conventions.
std::filesystem::path DefaultDataDir(const std::filesystem::path& application);

}  // namespace keepward
