#pragma once

#include <vector>

namespace keepward {

/// A stretch of the mix as it would reach the speakers.
struct Recording {
  std::vector<float> left;
  std::vector<float> right;

  /// Root mean squares.
  float LeftLevel() const;
  float RightLevel() const;
  /// Of both sides together; panning leaves it about the same.
  float Level() const;
  float Peak() const;
  bool IsSilent() const { return Peak() < 1e-4f; }
  /// Of a single steady tone, in hertz.
  float Frequency() const;
};

/// Lets a test hear the current world. Make it before anything plays.
class Ear {
 public:
  Ear();
  /// Plays the sound device on for that long. The world's clocks do not move.
  Recording Listen(float seconds) const;
};

}  // namespace keepward
