/*
 * Random draws and shuffles, done mostly on positions rather than elements: the roulette and
 * `DrawPositions` return indexes, and `Pick` turns them into the caller's items.
 */
#include <numeric>

#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/platform/Log.h"

namespace keepward {
namespace {

std::vector<int> PositionsUpTo(size_t count) {
  std::vector<int> positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  return positions;
}

float RollOver(const std::vector<float>& weights) {
  return Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
}

}  // namespace

std::vector<int> UtilsClass::SpinRoulette(size_t nItems, std::vector<float> weights, int n,
                                          bool withReplacement) {
  if (nItems != weights.size()) {
    Log::Error("Objects and weights lists must have the same number of elements.");
    return {};
  }
  // Runs parallel to `weights`, so both must lose the same place after a draw; its values remain
  // the original positions.
  std::vector<int> remaining = PositionsUpTo(nItems);
  std::vector<int> drawn;
  for (int pass = 0; pass < n && !remaining.empty(); ++pass) {
    float roll = RollOver(weights);
    // Each weight is taken off the roll until nothing is left: with weights 1, 3, 6 and a roll of
    // 3.5, what remains is 2.5, then -0.5, so the second entry is hit.
    const auto hit = std::ranges::find_if(weights, [&](float each) { return (roll -= each) <= 0; });
    // Float rounding can leave a little of the roll after the last weight; that pass is spent
    // without a draw.
    if (hit == weights.end()) continue;
    const auto place = remaining.begin() + (hit - weights.begin());
    drawn.push_back(*place);
    if (withReplacement) continue;
    remaining.erase(place);
    weights.erase(hit);
  }
  return drawn;
}

std::vector<int> UtilsClass::DrawPositions(size_t count, int n) {
  if (count == 0) {
    CustomDebug::Log("There is nothing to draw from");
    return {};
  }
  std::vector<int> positions = PositionsUpTo(count);
  const int size = static_cast<int>(count);
  n = std::clamp(n, 0, size);
  // A shuffle that stops after `n` places: each takes a random position from those not yet fixed,
  // itself included, so none repeats. The upper bound is exclusive.
  for (int k = 0; k < n; ++k) std::swap(positions[k], positions[Random::Range(k, size)]);
  positions.resize(n);
  return positions;
}

std::vector<std::string> UtilsClass::ShuffleDirectionsProbabilities(
    const std::array<float, 4>& weights) {
  static const std::vector<std::string> directions = {"U", "R", "D", "L"};
  return Pick(directions,
              ShuffleArrayProbabilities({0, 1, 2, 3}, {weights.begin(), weights.end()}));
}

std::vector<int> UtilsClass::ShuffleArrayProbabilities(std::vector<int> values,
                                                       std::vector<float> weights) {
  // Missing weights become 0 and surplus ones are dropped, which keeps the two lists in step.
  weights.resize(values.size());
  std::vector<int> ordered;
  while (!values.empty()) {
    const float roll = RollOver(weights);
    size_t next = 0;
    // Stops at the last value even if rounding leaves the sum below the roll, so every pass
    // removes one value and the loop ends.
    for (float sum = weights[0]; sum < roll && next + 1 < values.size();) sum += weights[++next];
    ordered.push_back(values[next]);
    values.erase(values.begin() + next);
    weights.erase(weights.begin() + next);
  }
  return ordered;
}

std::vector<int> UtilsClass::ShuffleArray(std::vector<int> values) {
  RandomGenerator generator = Random::Fresh();
  // Works from the back, swapping each place with a random one at or before it.
  for (int i = static_cast<int>(values.size()) - 1; i > 0; --i) {
    std::swap(values[i], values[generator.Range(0, i + 1)]);
  }
  return values;
}

}  // namespace keepward
