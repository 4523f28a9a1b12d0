#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace keepward {

class ContentReader;
struct ContentNode;

/// A sound, or none. As a designer field it is a path in `content/audio`, without the extension.
class AudioClip {
 public:
  AudioClip() = default;
  /// "combat/sword_hit". Throws if there is no such sound.
  static AudioClip Named(std::string_view name);
  static AudioClip FromContent(const ContentNode& node, const ContentReader&);

  explicit operator bool() const { return sound != nullptr; }
  std::string Name() const { return sound ? sound->name : ""; }
  /// In seconds, at a pitch of 1.
  float Length() const { return sound ? sound->length : 0; }
  std::filesystem::path File() const { return sound ? sound->file : ""; }

  bool operator==(const AudioClip&) const = default;

 private:
  friend class AudioSystem;

  /// The sound file behind a clip, shared by all copies of it.
  struct Sound {
    std::string name;
    std::filesystem::path file;
    float length = 0;
  };
  std::shared_ptr<const Sound> sound;
};

}  // namespace keepward
