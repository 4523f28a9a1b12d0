#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/PlaySettings.h"
#include "engine/audio/SoundFile.h"

namespace keepward {

/// A short sound, decoded once into the device's memory and shared by the voices that play it.
class SoundBuffer {
 public:
  explicit SoundBuffer(const std::filesystem::path& file);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

 private:
  friend class Voice;
  unsigned buffer = 0;
};

/// One playing of one sound by the `Mixer`, from its construction until it ends or is destroyed.
class Voice {
 public:
  Voice(const SoundBuffer& sound, const PlaySettings& settings);
  /// Streams the file, staying ahead of the device for as long as `Refill` keeps being called.
  Voice(const std::filesystem::path& file, const PlaySettings& settings);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Adjust(const PlaySettings& settings);
  void SetPaused(bool value);
  void Refill();

  bool HasEnded() const;
  /// Music and loops would be missed if they were cut off for a newer sound; an effect is not.
  bool IsExpendable() const { return !stream && !loop; }

 private:
  int Query(int property) const;
  void DropPlayedPieces();

  std::unique_ptr<SoundFile> stream;
  unsigned source = 0;
  bool loop = false;
  bool paused = false;
};

}  // namespace keepward
