#pragma once

#include <filesystem>
#include <map>

#include "engine/storage/Json.h"

namespace keepward {

/// Values by key in memory, and their form on disk: one JSON object.
class KeyValueFile {
 public:
  enum class ReadResult {
    Read,        ///< Also a missing or blank file, which has no keys.
    Damaged,     ///< It could not be parsed and was set aside.
    Unreadable,  ///< It is still there, and `Write` will not replace it.
  };

  /// Replaces the values with the file's.
  ReadResult Read(const std::filesystem::path& path);
  [[nodiscard]] bool Write(const std::filesystem::path& path) const;

  const Json* Find(std::string_view key) const;

  std::map<std::string, Json, std::less<>> values;

 private:
  std::filesystem::path unreadable;
};

}  // namespace keepward
