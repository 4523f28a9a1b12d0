/*
 * Loads, saves, measures and edits interleaved sound. SampleAt turns times into indices that fall
 * on the first channel of a frame, which keeps the channels aligned when sounds are mixed, cut or
 * folded. Level joins the two measurements, Peak and Loudness, into a single gain. Nothing here
 * resamples, so times are right only for sound at kBakeSampleRate.
 */
#include "Waveform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sndfile.hh>
#include <stdexcept>

namespace keepward {
namespace {

constexpr float kPeakCeilingDecibels = -1;
constexpr float kInaudibleDecibels = -54;
constexpr double kClosingSeconds = 0.01;

}  // namespace

float DecibelsToFactor(float decibels) { return std::pow(10.0f, decibels / 20); }

Waveform Waveform::Read(const std::filesystem::path& file) {
  SndfileHandle in(file.string());
  if (in.error()) throw std::runtime_error(fmt::format("{}: {}", file.string(), in.strError()));
  Waveform wave{in.channels(), std::vector<float>(in.frames() * in.channels())};
  in.readf(wave.samples.data(), in.frames());
  return wave;
}

void Waveform::Write(const std::filesystem::path& file) const {
  const int format = file.extension() == ".flac" ? SF_FORMAT_FLAC | SF_FORMAT_PCM_16
                                                 : SF_FORMAT_WAV | SF_FORMAT_PCM_32;
  SndfileHandle out(file.string(), SFM_WRITE, format, channels, kBakeSampleRate);
  const auto count = std::ssize(samples);
  if (out.error() || out.write(samples.data(), count) != count) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), out.strError()));
  }
}

size_t Waveform::SampleAt(double seconds) const {
  // Rounds to a whole frame before counting channels: 0.5 seconds of stereo is 22050 * 2 = 44100.
  return std::lround(seconds * kBakeSampleRate) * channels;
}

double Waveform::Seconds() const {
  return static_cast<double>(samples.size()) / channels / kBakeSampleRate;
}

float Waveform::Peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Waveform::Loudness(double windowSeconds) const {
  const size_t window = SampleAt(windowSeconds);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Dropping the sample that leaves the window keeps this to a single pass.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  // A sound shorter than the window is still divided by the full window, so it counts as quieter.
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Waveform::Amplify(float factor) {
  for (float& sample : samples) sample *= factor;
}

// Both sounds need the same number of channels, since samples are added index by index.
void Waveform::MixIn(const Waveform& other, double atSeconds) {
  const size_t start = SampleAt(atSeconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Waveform::Level(float decibels, double windowSeconds) {
  const float peak = Peak();
  if (peak == 0) throw std::runtime_error("the sound is silent");
  // The smaller gain wins: with a peak of 0.5, the ceiling allows at most 0.891 / 0.5 = 1.78.
  Amplify(std::min(DecibelsToFactor(decibels) / Loudness(windowSeconds),
                   DecibelsToFactor(kPeakCeilingDecibels) / peak));
}

void Waveform::TrimTail() {
  const float floor = Peak() * DecibelsToFactor(kInaudibleDecibels);
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
  // Rounds up to a whole frame, so 5 stereo samples become 6.
  samples.resize((end + channels - 1) / channels * channels);

  const size_t closing = std::min(SampleAt(kClosingSeconds), samples.size());
  for (size_t i = 0; i < closing; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(closing);
  }
}

void Waveform::FoldIntoLoop(double seconds) {
  const size_t length = SampleAt(seconds);
  // The modulo lets a tail longer than the loop wrap round more than once. A sound shorter than
  // the loop is padded with silence below.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

}  // namespace keepward
