#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

/// A check of the weighted shuffle: when it wakes it shuffles four directions 10000 times, writes
/// each order to the log, and then how often (in %) each of the values 1, 2 and 3 came first,
/// second and third.
class TestShuffle final : public Component {
 public:
  static inline const std::vector<int> Directions{0, 1, 2, 3};
  static inline const std::vector<float> DirectionWeights{0.3f, 0.3f, 0.3f, 0.1f};

 private:
  void Awake() override;
};

}  // namespace keepward
