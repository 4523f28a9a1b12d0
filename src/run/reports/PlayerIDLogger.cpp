#include "run/reports/PlayerIDLogger.h"

#include "core/util/CustomDebug.h"
#include "engine/storage/Files.h"

namespace keepward {

void PlayerIDLogger::LogPlayerIDToFile(const std::string& playerId) {
  const std::filesystem::path folder = Files::PersistentDataPath();
  // Without a data folder nothing is kept on disk, and there is nowhere to look for the file.
  if (folder.empty()) return;
  const std::filesystem::path path = folder / kFileName;
  if (Files::WriteText(path, "Player ID: " + playerId + "\n")) {
    CustomDebug::Log("Player ID logged to: {}", path.string());
  } else {
    Log::Error("Failed to write Player ID '{}' to file: {}", playerId, path.string());
  }
}

}  // namespace keepward
