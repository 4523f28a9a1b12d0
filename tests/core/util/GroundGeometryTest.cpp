/*
 * Checks distances, directions and point choices on the tilted ground, where a step up the screen
 * is 1.414 times as long as the same step across. Positions stay in screen coordinates throughout,
 * and the factor enters only when a length is measured or set. The spreading tests use points on
 * one line, so the distances can be followed by hand.
 */
#include "core/util/UtilsClass.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

using GroundGeometryTest = WorldTest;

TEST_F(GroundGeometryTest, UpTheScreenIsFurtherThanAcrossIt) {
  // 3 across and 4 / 1.414 up, which counts as 4 on the ground, make a distance of 5.
  EXPECT_FLOAT_EQ(UtilsClass::DistanceScaled2D({1, 1}, {4, 1 + 4 / 1.414f}), 5);
  // Two equal points have no direction; the result is zero rather than a division by zero.
  EXPECT_EQ(UtilsClass::NormalizeScaled2D({2, 2}, {2, 2}), Vec2(0));

  const Vec2 step = UtilsClass::NormalizeScaled2D({1, 1}, {4, 7});
  EXPECT_FLOAT_EQ(UtilsClass::DistanceScaled2D(Vec2(0), step), 1);
  // The step keeps the direction seen on the screen, 6 up to 3 across. Only its length is measured
  // on the ground.
  EXPECT_FLOAT_EQ(step.y / step.x, 2);
}

TEST_F(GroundGeometryTest, RingsAndScatterLieOnTheGround) {
  const Vec2 origin(3, 1);
  EXPECT_THAT(UtilsClass::GetPointsAtScaledDistance(origin, 2, 1), ElementsAre(Vec2(5, 1)));
  const auto ring = UtilsClass::GetPointsAtScaledDistance(origin, 2, 7);
  ASSERT_EQ(ring.size(), 7u);
  // A ring starts to the right of its centre and goes up first, so the second and the last of the
  // points mirror each other and share their x.
  EXPECT_NEAR(ring[1].x, ring[6].x, 1e-5);
  EXPECT_GT(ring[1].y, origin.y);
  for (const Vec2 point : ring) EXPECT_NEAR(UtilsClass::DistanceScaled2D(origin, point), 2, 1e-5);

  float furthest = 0;
  for (int i = 0; i < 500; ++i) {
    const Vec2 point = UtilsClass::GetRandomPositionWithinDistance(origin, 2);
    furthest = std::max(furthest, UtilsClass::DistanceScaled2D(origin, point));
  }
  // Checks both sides at once: no point lies noticeably beyond the radius, and the scatter does
  // reach its edge.
  EXPECT_NEAR(furthest, 2, 0.05);
}

TEST_F(GroundGeometryTest, SpreadingPicksTheFurthestPointEachTime) {
  const std::vector<Vec2> line = {{1, 0}, {4, 0}, {6, 0}, {10, 0}};
  // Each pick maximises the distance to the nearest point already chosen. From 0 that is 10; then
  // 4 and 6 are both 4 away from their nearest, and the earlier one is taken. The given points
  // lead the result and do not count towards the 2.
  EXPECT_THAT(UtilsClass::SelectVectorsWithMaxDistanceToList(line, {{0, 0}}, 2, false),
              ElementsAre(Vec2(0, 0), Vec2(10, 0), Vec2(4, 0)));
  EXPECT_THAT(UtilsClass::SelectVectorsWithMaxDistance(line, 2),
              ElementsAre(Vec2(1, 0), Vec2(10, 0)));

  // Asking for more points than there are adds none to a given list, whereas the variant without
  // such a list returns all the candidates.
  EXPECT_THAT(UtilsClass::SelectVectorsWithMaxDistanceToList(line, {{0, 0}}, 5, false),
              ElementsAre(Vec2(0, 0)));
  EXPECT_EQ(UtilsClass::SelectVectorsWithMaxDistance(line, 5), line);
}

TEST_F(GroundGeometryTest, SpreadingNeverRepeatsOrInventsAPoint) {
  const std::vector<Vec2> candidates = {{5, 5}, {1, 0}, {1, 1e-6f}};
  // Here (5, 5) is already chosen and the last candidate all but coincides with (1, 0), so the
  // result stays short of the number asked for. With the last argument true the same request
  // returns all the candidates, near twin included.
  EXPECT_THAT(UtilsClass::SelectVectorsWithMaxDistanceToList(candidates, {{5, 5}}, 3, false),
              ElementsAre(Vec2(5, 5), Vec2(1, 0)));
  EXPECT_EQ(UtilsClass::SelectVectorsWithMaxDistanceToList(candidates, {{5, 5}}, 3, true),
            candidates);
}

}  // namespace
}  // namespace keepward
