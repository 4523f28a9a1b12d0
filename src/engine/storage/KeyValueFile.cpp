/*
 * Loads a JSON object into the values map and writes the map back in key order. When Read can
 * neither use a file nor move it aside, it remembers the path, and Write refuses that path as long
 * as the file exists, so that values in memory do not replace data nobody has read.
 */
#include "engine/storage/KeyValueFile.h"

#include "engine/platform/Log.h"
#include "engine/storage/Files.h"

namespace keepward {

KeyValueFile::ReadResult KeyValueFile::Read(const std::filesystem::path& path) {
  values.clear();
  // Forgotten on each read, so a later success lifts the refusal.
  unreadable.clear();
  Files::ClearLeftovers(path);
  if (!Files::Exists(path)) return ReadResult::Read;

  if (const auto text = Files::ReadText(path)) {
    if (text->find_first_not_of(" \t\r\n\v\f") == std::string::npos) return ReadResult::Read;
    auto document = Json::Parse(*text);
    if (auto* members = document ? std::get_if<Json::Members>(&document->value) : nullptr) {
      for (auto& [key, value] : *members) values[key] = std::move(value);
      return ReadResult::Read;
    }
    // Once the file is moved away its path is free, and Write may start a new one there.
    if (Files::SetAside(path)) return ReadResult::Damaged;
  } else {
    Log::Error("Could not read {}", path.string());
  }
  unreadable = path;
  return ReadResult::Unreadable;
}

bool KeyValueFile::Write(const std::filesystem::path& path) const {
  if (path == unreadable && Files::Exists(path)) {
    Log::Error("{} is not replaced, because it could not be read", path.string());
    return false;
  }
  return Files::WriteText(path, Json{Json::Members(values.begin(), values.end())}.DumpReadable());
}

const Json* KeyValueFile::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

}  // namespace keepward
