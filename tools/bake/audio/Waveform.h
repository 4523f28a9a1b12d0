#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace keepward {

inline constexpr int kBakeSampleRate = 44100;

/// Sound held in memory as interleaved floats, which cannot clip while it is mixed and levelled.
struct Waveform {
  int channels = 1;
  std::vector<float> samples;

  static Waveform Read(const std::filesystem::path& file);
  /// A ".flac" file gets 16 bits a sample; any other is a 32-bit WAV for the next tool in line.
  void Write(const std::filesystem::path& file) const;

  size_t SampleAt(double seconds) const;
  double Seconds() const;
  float Peak() const;
  /// The root mean square of the loudest stretch of that length.
  float Loudness(double windowSeconds) const;

  void Amplify(float factor);
  void MixIn(const Waveform& other, double atSeconds);
  /// Brings the loudness to `decibels`, or as near as it gets with the peaks 1 dB below full scale.
  void Level(float decibels, double windowSeconds);
  /// Drops the inaudible end and closes what is left without a click.
  void TrimTail();
  /// Cuts to that length and lays what rings on over the start, so that the loop has no seam.
  void FoldIntoLoop(double seconds);
};

float DecibelsToFactor(float decibels);

}  // namespace keepward
