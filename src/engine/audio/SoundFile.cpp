/*
 * Reads sound files through libsndfile as 16-bit samples. The constructor rejects what cannot be
 * played, so the other methods can count on one or two channels and at least one frame.
 */
#include "engine/audio/SoundFile.h"

#include <fmt/format.h>

#include <sndfile.hh>
#include <stdexcept>

namespace keepward {

SoundFile::SoundFile(const std::filesystem::path& file)
    : handle(std::make_unique<SndfileHandle>(file.string())) {
  if (handle->error()) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), handle->strError()));
  }
  if (Channels() > 2 || Frames() <= 0) {
    throw std::runtime_error(fmt::format("{}: not a mono or stereo sound", file.string()));
  }
}

SoundFile::~SoundFile() = default;

int SoundFile::Channels() const { return handle->channels(); }
int SoundFile::SampleRate() const { return handle->samplerate(); }
int64_t SoundFile::Frames() const { return handle->frames(); }

std::vector<int16_t> SoundFile::Read(int64_t frames, bool loop) {
  std::vector<int16_t> samples(frames * Channels());
  int64_t filled = handle->readf(samples.data(), frames);
  // A short file may be gone through several times: 8192 frames from one of 3000 are 3000, 3000
  // and 2192.
  while (loop && filled < frames && handle->seek(0, SEEK_SET) == 0) {
    const int64_t read = handle->readf(&samples[filled * Channels()], frames - filled);
    // Without this, a file that yields nothing more would loop forever.
    if (read <= 0) break;
    filled += read;
  }
  // Empty once a sound that does not loop is used up, which tells a streaming voice to stop
  // queueing.
  samples.resize(filled * Channels());
  return samples;
}

}  // namespace keepward
