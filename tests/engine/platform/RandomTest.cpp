/*
 * Pins down the ends of the random ranges and the repeatability of a seeded run.
 */
#include "engine/platform/Random.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using RandomTest = WorldTest;

TEST_F(RandomTest, FloatRangesAreClosedAndIntegerRangesHalfOpen) {
  // The highest possible draw reaches the upper float bound itself but stops at 4 for integers
  // below 5.
  Random::Source().Inject([] { return ~uint64_t{0}; });
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
  EXPECT_EQ(Random::Range(-2, 5), 4);
  EXPECT_EQ(Random::Range(3, 3), 3);

  Random::Source().Inject([] { return uint64_t{0}; });
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
  EXPECT_EQ(Random::Range(-2, 5), -2);
}

TEST_F(RandomTest, OneSeedGivesOneRunWhateverIsDrawnForShow) {
  const Vec2 first = Random::InsideUnitCircle();
  Restart();
  // A cosmetic draw must not advance the sequence the game draws from.
  Random::Cosmetic().Value();
  EXPECT_EQ(Random::InsideUnitCircle(), first);
  Restart([](Platform& platform) { platform.seed = 2; });
  EXPECT_NE(Random::InsideUnitCircle(), first);
}

}  // namespace
}  // namespace keepward
