#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace keepward {

/// Whole-file reading and safe writing. Nothing here throws.
class Files {
 public:
  enum class WriteStep { MakeFolders, Open, Write, Sync, Close, Rename, SyncFolder };

  /// The folder of saves and preferences.
  static const std::filesystem::path& PersistentDataPath();

  static bool Exists(const std::filesystem::path& path);
  static std::optional<std::string> ReadText(const std::filesystem::path& path);
  static std::optional<std::chrono::system_clock::time_point> LastWriteTime(
      const std::filesystem::path& path);
  /// True if the file is gone.
  static bool Delete(const std::filesystem::path& path);

  /// Replaces the file all at once, making any missing folder, so that a crash leaves either the
  /// old text or the new. On failure the old file stays, and an error is logged.
  [[nodiscard]] static bool WriteText(const std::filesystem::path& path, std::string_view text);

  /// Adds the text at the end of the file, making it and any missing folder. A crash may leave a
  /// part of the text at the end. On failure an error is logged.
  [[nodiscard]] static bool AppendText(const std::filesystem::path& path, std::string_view text);

  /// A game killed in the middle of a write leaves its temporary file beside the file; once that
  /// game is gone it is of no use to anybody, and this deletes it. Another game's write under way
  /// is left alone. Every write does this too.
  static void ClearLeftovers(const std::filesystem::path& path);

  /// Renames a damaged file to "NAME.damaged", or "NAME.damaged.2" and so on if that is taken.
  static bool SetAside(const std::filesystem::path& path);

  /// For tests: asked before each step of a write; true makes the step fail as a full disk would.
  static void InjectFaults(std::function<bool(WriteStep)> shouldFail);
};

}  // namespace keepward
