/*
 * Plays clips as voices on one OpenAL device, short ones from shared buffers and long ones as
 * streams that must be topped up. With speakers, a feeder thread tops them up every 50 ms; a
 * loopback device has no thread, and `Render` does it between steps. That thread and the calls
 * that play, change, stop or render voices share `voices`, so each holds `voicesMutex` while it
 * works.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace keepward {
namespace {

constexpr float kStreamedAboveSeconds = 5;
constexpr auto kRefillInterval = std::chrono::milliseconds(50);
constexpr int kRenderStepFrames = 2048;

// A context must not be current when it is destroyed, so it is released first.
void CloseContext(ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

}  // namespace

/// The members stand in the order in which they need each other.
struct Mixer::State {
  // Destruction runs from the last member up. The feeder is stopped and joined while the voices it
  // refills still exist, the voices let go of their buffers before those are deleted, and the
  // context goes before its device.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{nullptr, CloseContext};
  std::map<std::filesystem::path, SoundBuffer> buffers;
  /// Oldest first.
  std::map<VoiceId, Voice> voices;
  uint64_t voicesStarted = 0;
  std::mutex voicesMutex;
  std::jthread feeder;

  static std::unique_ptr<State> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    auto state = std::make_unique<State>();
    // Owned from here on, so that the early exits below close the device too.
    state->device.reset(device);
    if (alcGetCurrentContext()) throw std::logic_error("a mixer is already open");
    // The limiter keeps a crowded battle from clipping; head modelling would colour a flat mix.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    state->context.reset(alcCreateContext(device, attributes.data()));
    if (!state->context || !alcMakeContextCurrent(state->context.get())) return nullptr;
    return state;
  }

  // The caller must hold `voicesMutex`.
  void RefillStreams() {
    for (auto& [id, voice] : voices) voice.Refill();
  }

  void Feed(const std::stop_token& stop) {
    // Nothing notifies this; the wait ends at the interval or when a stop is requested. The lock
    // is released while waiting, which is when other threads can reach the voices.
    std::condition_variable_any stopped;
    std::unique_lock lock(voicesMutex);
    while (!stopped.wait_for(lock, stop, kRefillInterval, [&] { return stop.stop_requested(); })) {
      RefillStreams();
    }
  }

  bool MakeRoom() {
    // Voices that ended by themselves stay in the map until the next `Play` comes through here.
    std::erase_if(voices, [](const auto& entry) { return entry.second.HasEnded(); });
    if (voices.size() < kMaxVoices) return true;
    // Ids rise, so the first match is the oldest. If voice 1 is music and voice 2 an effect, voice
    // 2 goes.
    const auto oldest =
        std::ranges::find_if(voices, [](const auto& entry) { return entry.second.IsExpendable(); });
    if (oldest == voices.end()) return false;
    voices.erase(oldest);
    return true;
  }
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
  std::unique_ptr<State> state = State::Open(alcOpenDevice(nullptr), {});
  if (!state) return nullptr;
  // The thread's reference stays good because moving the pointer into the mixer does not move the
  // state.
  state->feeder = std::jthread([&fed = *state](const std::stop_token& stop) { fed.Feed(stop); });
  return std::unique_ptr<Mixer>(new Mixer(std::move(state)));
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  std::unique_ptr<State> state =
      State::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                  {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                   ALC_FREQUENCY, kLoopbackSampleRate});
  return std::unique_ptr<Mixer>(state ? new Mixer(std::move(state)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<State> opened) : state(std::move(opened)) {}

Mixer::~Mixer() = default;

VoiceId Mixer::Play(const AudioClip& clip, const PlaySettings& settings) {
  const std::scoped_lock lock(state->voicesMutex);
  if (!clip || !state->MakeRoom()) return VoiceId::None;
  // Counting starts at 1, since 0 is `None`.
  const VoiceId id{++state->voicesStarted};
  if (clip.Length() > kStreamedAboveSeconds) {
    state->voices.try_emplace(id, clip.File(), settings);
  } else {
    // The file is decoded only if its path is new to the map. Voices can hold on to the buffer, as
    // map entries do not move.
    const SoundBuffer& sound = state->buffers.try_emplace(clip.File(), clip.File()).first->second;
    state->voices.try_emplace(id, sound, settings);
  }
  return id;
}

void Mixer::Adjust(VoiceId id, const PlaySettings& settings) {
  const std::scoped_lock lock(state->voicesMutex);
  if (const auto found = state->voices.find(id); found != state->voices.end()) {
    found->second.Adjust(settings);
  }
}

void Mixer::SetPaused(VoiceId id, bool paused) {
  const std::scoped_lock lock(state->voicesMutex);
  if (const auto found = state->voices.find(id); found != state->voices.end()) {
    found->second.SetPaused(paused);
  }
}

void Mixer::Stop(VoiceId id) {
  const std::scoped_lock lock(state->voicesMutex);
  state->voices.erase(id);
}

std::vector<float> Mixer::Render(int frames) {
  const std::scoped_lock lock(state->voicesMutex);
  std::vector<float> mix(static_cast<size_t>(frames) * 2);
  // A stream has only a few pieces queued, so a long render in one go could run it dry. 5000
  // frames are rendered as 2048, 2048 and 904.
  for (int done = 0; done < frames; done += kRenderStepFrames) {
    state->RefillStreams();
    alcRenderSamplesSOFT(state->device.get(), &mix[static_cast<size_t>(done) * 2],
                         std::min(kRenderStepFrames, frames - done));
  }
  return mix;
}

}  // namespace keepward
