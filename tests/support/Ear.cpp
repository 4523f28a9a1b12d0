/*
 * Gives the audio system a loopback mixer, which renders samples when asked instead of playing
 * them, and measures the result. `Listen` splits the rendered mix into its two sides, and the
 * levels, peak and frequency are worked out from those.
 */
#include "support/Ear.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"

namespace keepward {
namespace {

float RootMeanSquare(const std::vector<float>& samples) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

}  // namespace

float Recording::LeftLevel() const { return RootMeanSquare(left); }
float Recording::RightLevel() const { return RootMeanSquare(right); }
float Recording::Level() const { return std::hypot(LeftLevel(), RightLevel()); }

float Recording::Peak() const {
  float peak = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
  }
  return peak;
}

float Recording::Frequency() const {
  float cycles = 0;
  for (size_t i = 1; i < left.size(); ++i) {
    // A steady tone rises through zero once a cycle, so 220 rises within half a second of samples
    // make 440 Hz.
    if (left[i - 1] + right[i - 1] < 0 && left[i] + right[i] >= 0) ++cycles;
  }
  return cycles * Mixer::kLoopbackSampleRate / static_cast<float>(left.size());
}

Ear::Ear() {
  Audio().UseMixer(Mixer::OpenLoopback());
  if (!Audio().GetMixer()) throw std::runtime_error("OpenAL has no loopback device");
}

Recording Ear::Listen(float seconds) const {
  const std::vector<float> mix =
      Audio().GetMixer()->Render(static_cast<int>(seconds * Mixer::kLoopbackSampleRate));
  Recording recording;
  // The mix alternates left and right samples, so its size must be even.
  for (size_t i = 0; i < mix.size(); i += 2) {
    recording.left.push_back(mix[i]);
    recording.right.push_back(mix[i + 1]);
  }
  return recording;
}

}  // namespace keepward
