#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

namespace keepward {
namespace {

/// A stream is decoded about a second ahead.
constexpr int kQueuedPieces = 6;
constexpr int kPieceFrames = 8192;

ALuint Upload(const SoundFile& file, const std::vector<int16_t>& samples) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), file.SampleRate());
  return buffer;
}

ALuint MakeSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  // Stereo goes to the two speakers as it was mixed; mono is unaffected.
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return source;
}

}  // namespace

SoundBuffer::SoundBuffer(const std::filesystem::path& file) {
  SoundFile sound(file);
  buffer = Upload(sound, sound.Read(sound.Frames(), false));
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &buffer); }

Voice::Voice(const SoundBuffer& sound, const PlaySettings& settings) : source(MakeSource()) {
  alSourcei(source, AL_BUFFER, static_cast<ALint>(sound.buffer));
  Adjust(settings);
  alSourcePlay(source);
}

Voice::Voice(const std::filesystem::path& file, const PlaySettings& settings)
    : stream(std::make_unique<SoundFile>(file)), source(MakeSource()) {
  Adjust(settings);
  Refill();
}

Voice::~Voice() {
  alSourceStop(source);
  if (stream) DropPlayedPieces();
  alDeleteSources(1, &source);
}

void Voice::Adjust(const PlaySettings& settings) {
  const PlaySettings clamped = settings.Clamped();
  loop = clamped.loop;
  alSourcef(source, AL_GAIN, clamped.volume);
  alSourcef(source, AL_PITCH, clamped.pitch);
  // OpenAL has no pan, so the sound is put on an arc before the listener. For two speakers it
  // widens that angle by half, and shares the sound between them by the sine of the result.
  const float angle = std::asin(clamped.pan) / 1.5f;
  alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  // A stream loops by reading on from the start of its file.
  alSourcei(source, AL_LOOPING, loop && !stream);
}

void Voice::SetPaused(bool value) {
  paused = value;
  if (paused) {
    alSourcePause(source);
  } else if (Query(AL_SOURCE_STATE) == AL_PAUSED) {
    alSourcePlay(source);
  }
}

void Voice::Refill() {
  if (!stream || paused) return;
  // Asked first: a source that stops after this is restarted next time, without repeating a piece.
  const bool isRunning = Query(AL_SOURCE_STATE) == AL_PLAYING;
  DropPlayedPieces();
  for (int queued = Query(AL_BUFFERS_QUEUED); queued < kQueuedPieces; ++queued) {
    const std::vector<int16_t> samples = stream->Read(kPieceFrames, loop);
    if (samples.empty()) break;
    const ALuint piece = Upload(*stream, samples);
    alSourceQueueBuffers(source, 1, &piece);
  }
  if (!isRunning && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

bool Voice::HasEnded() const {
  return stream ? Query(AL_BUFFERS_QUEUED) == 0 : Query(AL_SOURCE_STATE) == AL_STOPPED;
}

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

void Voice::DropPlayedPieces() {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint piece = 0;
    alSourceUnqueueBuffers(source, 1, &piece);
    alDeleteBuffers(1, &piece);
  }
}

}  // namespace keepward
