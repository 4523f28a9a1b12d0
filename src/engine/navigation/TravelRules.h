#pragma once

#include <array>
#include <limits>
#include <span>

namespace keepward {

/// Where one kind of walker may go, and what each kind of ground costs it.
class TravelRules {
 public:
  static constexpr int kTagCount = 32;
  static constexpr float kForbidden = std::numeric_limits<float>::infinity();
  /// Above the cost of every allowed tag.
  static constexpr float kAnyAllowed = std::numeric_limits<float>::max();

  /// Every tag is allowed, at no extra cost.
  TravelRules() : TravelRules({}, {}) {}
  /// An empty `walkableTags` allows them all. `extraCosts` is indexed by tag: a step on ground with
  /// an extra cost of 2 weighs as much as three steps on free ground.
  TravelRules(std::span<const int> walkableTags, std::span<const float> extraCosts);

  /// The cost of one unit of distance: at least 1, or `kForbidden`.
  float Cost(int tag) const { return costs[tag]; }
  /// One bit for each allowed tag.
  unsigned Mask() const { return mask; }
  float CheapestCost() const { return cheapest; }

 private:
  std::array<float, kTagCount> costs;
  unsigned mask = 0;
  float cheapest = kForbidden;
};

}  // namespace keepward
