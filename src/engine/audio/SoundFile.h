#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class SndfileHandle;

namespace keepward {

/// Decodes a baked sound, whole or a piece at a time.
class SoundFile {
 public:
  /// Throws if the file is not a mono or stereo sound.
  explicit SoundFile(const std::filesystem::path& file);
  ~SoundFile();

  int Channels() const;
  int SampleRate() const;
  int64_t Frames() const;

  /// The next frames, interleaved. At the end of the file it starts over if `loop`, and otherwise
  /// gives fewer than were asked for.
  std::vector<int16_t> Read(int64_t frames, bool loop);

 private:
  std::unique_ptr<SndfileHandle> handle;
};

}  // namespace keepward
