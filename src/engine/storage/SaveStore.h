#pragma once

#include <filesystem>

#include "engine/storage/Json.h"

namespace keepward {

/// Typed values by key, for saved games. `Save`, `Load` and `KeyExists` act on the in-memory cache
/// of the default path; only `CacheFile` and `StoreCachedFile` touch the disk. With no default
/// path they act on a scratch cache that belongs to no file.
class SaveStore {
 public:
  /// An empty path clears it, and begins a fresh scratch cache.
  static void SetDefaultPath(const std::filesystem::path& path);
  /// Afterwards the file's cache holds exactly its keys: none if it is missing or blank. False if
  /// it cannot be read, or is damaged and was set aside.
  static bool CacheFile(const std::filesystem::path& path);
  /// Replaces the file with its cache. On failure the old file stays and an error is logged.
  [[nodiscard]] static bool StoreCachedFile(const std::filesystem::path& path);

  template <class T>
  static void Save(std::string_view key, const T& value) {
    Put(key, Json::From(value));
  }
  /// `fallback` if the key is absent. Throws a `Failure` if the value is not a `T`.
  template <class T>
  static T Load(std::string_view key, T fallback = {}) {
    const Json* stored = Find(key);
    try {
      return stored ? stored->To<T>() : fallback;
    } catch (const std::exception& mismatch) {
      FailOnKey(key, mismatch);
    }
  }
  static bool KeyExists(std::string_view key) { return Find(key) != nullptr; }

 private:
  static void Put(std::string_view key, Json value);
  static const Json* Find(std::string_view key);
  [[noreturn]] static void FailOnKey(std::string_view key, const std::exception& mismatch);
};

}  // namespace keepward
