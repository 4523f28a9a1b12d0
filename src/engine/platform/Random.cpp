/*
 * Makes repeatable numbers by scrambling a 64-bit counter, and shapes them into ranges and points.
 * The world holds two such streams, while identifiers bypass both.
 */
#include "engine/platform/Random.h"

#include <fmt/format.h>

#include <random>

#include "engine/scene/World.h"

namespace keepward {
namespace {

/// The world's two random sources, both seeded from the platform.
struct RandomSources final : System {
  RandomGenerator game{World::Current().GetPlatform().seed};
  // The inverted seed gives a different stream that still follows from the platform's seed.
  RandomGenerator cosmetic{~World::Current().GetPlatform().seed};
};

}  // namespace

uint64_t RandomGenerator::Bits() {
  if (injected) return injected();
  // SplitMix64.
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

float RandomGenerator::Range(float min, float max) {
  // Rounding could carry the sum just past an end. The inner `min` and `max` keep the bounds in
  // order when the range is given backwards.
  return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

int RandomGenerator::Range(int min, int max) {
  // Returns without a draw, so an empty range does not move the stream on.
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  // Scales 32 random bits by the count and keeps the upper half, which is below the count: for 0
  // to 6, bits of 0x80000000 give 3.
  return static_cast<int>(min + static_cast<int64_t>((Bits() >> 32) * count >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
  // The root spreads points evenly over the area: a quarter of the draws fall within radius 0.5,
  // which holds a quarter of the disc.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Value() * 360);
}

RandomGenerator& Random::Source() { return World::Get<RandomSources>().game; }
RandomGenerator& Random::Cosmetic() { return World::Get<RandomSources>().cosmetic; }

std::string Random::NewUuid() {
  std::random_device entropy;
  const auto draw = [&] { return uint64_t{entropy()} << 32 | entropy(); };
  uint64_t high = draw();
  uint64_t low = draw();
  high = (high & ~uint64_t{0xf000}) | 0x4000;                  // version 4
  low = (low & ~(uint64_t{0xc} << 60)) | uint64_t{0x8} << 60;  // the standard variant
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                     high & 0xffff, low >> 48, low & 0xffffffffffff);
}

}  // namespace keepward
