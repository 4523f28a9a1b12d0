#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace keepward {

/// A stream of uniform numbers that is the same everywhere for one seed.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) : state(seed) {}

  uint64_t Bits();
  /// From 0 to 1, both included.
  float Value() { return static_cast<float>(Bits() >> 40) / 16777215.0f; }
  /// Both ends included.
  float Range(float min, float max);
  /// `max` is left out; an empty range gives `min`.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();

  /// Takes the bits from `source` instead, which lets a test dictate the draws.
  void Inject(std::function<uint64_t()> source) { injected = std::move(source); }

 private:
  uint64_t state;
  std::function<uint64_t()> injected;
};

/// The game's one random source. What is only seen or heard draws from `Cosmetic()` instead, so
/// that it cannot change a run.
class Random {
 public:
  static float Value() { return Source().Value(); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static int Range(int min, int max) { return Source().Range(min, max); }
  static Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
  /// A new generator of its own, seeded from the source.
  static RandomGenerator Fresh() { return RandomGenerator(Source().Bits()); }

  static RandomGenerator& Source();
  static RandomGenerator& Cosmetic();

  /// A new random identifier (a version 4 UUID, 36 lower-case characters with hyphens), drawn
  /// from the system's entropy rather than from either source, so that it neither repeats across
  /// launches nor changes a run.
  static std::string NewUuid();
};

}  // namespace keepward
