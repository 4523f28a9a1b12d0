/*
 * Turns walkable tags and extra costs into a cost per tag, a mask and the cheapest cost.
 */
#include "engine/navigation/TravelRules.h"

#include <algorithm>

namespace keepward {

TravelRules::TravelRules(std::span<const int> walkableTags, std::span<const float> extraCosts) {
  costs.fill(kForbidden);
  for (int tag = 0; tag < kTagCount; ++tag) {
    if (!walkableTags.empty() && std::ranges::count(walkableTags, tag) == 0) continue;
    // A negative extra counts as 0.
    costs[tag] = 1 + (tag < std::ssize(extraCosts) ? std::max(extraCosts[tag], 0.f) : 0);
    cheapest = std::min(cheapest, costs[tag]);
    mask |= 1u << tag;
  }
}

}  // namespace keepward
