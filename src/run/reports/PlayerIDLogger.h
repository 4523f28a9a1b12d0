#pragma once

#include <string>

namespace keepward {

/// Writes the player's id to "playerId.txt" in the data folder, where a player who reports a
/// problem can find it.
class PlayerIDLogger {
 public:
  static constexpr std::string_view kFileName = "playerId.txt";

  /// Replaces the file with one line. A failure is logged as an error and otherwise ignored.
  static void LogPlayerIDToFile(const std::string& playerId);
};

}  // namespace keepward
