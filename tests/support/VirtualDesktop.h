#pragma once

#include <filesystem>
#include <map>

#include "engine/math/Math.h"
#include "support/ChildProcess.h"

namespace keepward {

/// An Xvfb of the test's own, without a window manager. While it exists, windows of this process
/// and of its children open there.
class VirtualDesktop {
 public:
  /// Its screen is kept as a file in `folder`.
  VirtualDesktop(Vec2Int size, const std::filesystem::path& folder);
  ~VirtualDesktop();

  /// As 0xRRGGBB, counted from the top left.
  uint32_t ColorAt(Vec2Int point) const;
  /// Works the mouse and the keyboard with an xdotool command, and gives what that printed.
  std::string Do(std::vector<std::string> command) const;

 private:
  void SetVariable(const char* name, const std::string& value);

  std::filesystem::path screenFile;
  ChildProcess server;
  std::map<std::string, std::optional<std::string>> formerVariables;
};

}  // namespace keepward
