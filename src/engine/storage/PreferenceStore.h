#pragma once

#include "engine/storage/Json.h"

namespace keepward {

/// Typed values by key that outlive a run: settings, progress, key bindings. Changes reach the
/// disk within a second, and when the game goes to the background or ends.
class PreferenceStore {
 public:
  template <class T>
  static void Set(std::string_view key, const T& value) {
    Put(key, Json::From(value));
  }
  /// `fallback` if the key is absent or holds something else.
  template <class T>
  static T Get(std::string_view key, T fallback = {}) {
    const Json* stored = Find(key);
    try {
      return stored ? stored->To<T>() : fallback;
    } catch (const std::exception& mismatch) {
      WarnAbout(key, mismatch);
      return fallback;
    }
  }
  static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
  static void DeleteKey(std::string_view key);

  /// Writes any changes now. On failure the old file stays and an error is logged.
  static bool Save();

 private:
  static void Put(std::string_view key, Json value);
  static const Json* Find(std::string_view key);
  static void WarnAbout(std::string_view key, const std::exception& mismatch);
};

}  // namespace keepward
