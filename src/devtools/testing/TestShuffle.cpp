#include "devtools/testing/TestShuffle.h"

#include <array>

#include "core/util/UtilsClass.h"
#include "engine/platform/Log.h"

namespace keepward {
namespace {

constexpr int kRuns = 10000;
/// A count of the runs in percent.
constexpr int kPercent = kRuns / 100;

}  // namespace

void TestShuffle::Awake() {
  // places[value - 1][place]: how often the value 1, 2 or 3 came at the place.
  std::array<std::array<int, 3>, 3> places{};
  for (int run = 0; run < kRuns; ++run) {
    const std::vector<int> order =
        UtilsClass::ShuffleArrayProbabilities(Directions, DirectionWeights);
    if (order.size() < 4) continue;
    Log::Info("{} -> {} -> {} -> {}", order[0], order[1], order[2], order[3]);
    for (int place = 0; place < 3; ++place) {
      if (order[place] >= 1 && order[place] <= 3) ++places[order[place] - 1][place];
    }
  }
  for (int value = 1; value <= 3; ++value) {
    const auto& counts = places[value - 1];
    Log::Info("{}) First: {}, Second: {}, 3rd: {}", value, counts[0] / kPercent,
              counts[1] / kPercent, counts[2] / kPercent);
  }
}

}  // namespace keepward
