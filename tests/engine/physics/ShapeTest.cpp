/*
 * Checks closest points, overlaps and casts of boxes, circles and capsules against answers worked
 * out by hand. Box sizes are full extents, so kBox reaches 2 to each side and 1 up and down.
 */
#include <gtest/gtest.h>

#include "engine/physics/Shape.h"

namespace keepward {
namespace {

const Shape kBox = Shape::Box({0, 0}, {4, 2});
const Shape kDiamond = Shape::Box({0, 0}, {2, 2}, 45);
const Shape kSlantedCapsule = Shape::Capsule({-1, -1}, {1, 1}, 0.5f);

TEST(ShapeTest, ClosestPointLiesOnTheOutlineOrIsThePointInside) {
  const struct {
    Shape shape;
    Vec2 point;
    Vec2 expected;
  } cases[] = {
      {kBox, {5, 5}, {2, 1}},
      {kBox, {0.5f, -0.5f}, {0.5f, -0.5f}},
      {kDiamond, {3, 3}, {0.7071f, 0.7071f}},
      {kDiamond, {1.2f, 0}, {1.2f, 0}},
      {Shape::Circle({1, 1}, 2), {1, 9}, {1, 3}},
      {Shape::Circle({1, 1}, 2), {1, 1}, {1, 1}},
      {kSlantedCapsule, {-2, 2}, {-0.3536f, 0.3536f}},
      {Shape::Box({0, 0}, {0, 0}, 30), {2, 2}, {0, 0}},
  };
  for (const auto& [shape, point, expected] : cases) {
    EXPECT_LT(Distance(shape.ClosestPoint(point), expected), 1e-3f) << point.x << ", " << point.y;
  }
}

TEST(ShapeTest, OverlapGoesByTheOutlineNotTheBounds) {
  const struct {
    const char* name;
    Shape first;
    Shape second;
    bool expected;
  } cases[] = {
      {"circle off a corner", kBox, Shape::Circle({2.8f, 1.8f}, 1), false},
      {"circle on a corner", kBox, Shape::Circle({2.7f, 1.7f}, 1), true},
      {"touching boxes", kBox, kBox.Moved({4, 0}), true},
      {"point beside a diamond", kDiamond, Shape::Circle({1, 1}, 0), false},
      {"diamond within a box", kDiamond, Shape::Box({0, 0}, {9, 9}), true},
      {"parallel capsules", kSlantedCapsule, kSlantedCapsule.Moved({0.8f, -0.8f}), false},
      {"crossed capsules", kSlantedCapsule, Shape::Capsule({-3, 3}, {3, -3}, 0), true},
  };
  for (const auto& [name, first, second, expected] : cases) {
    EXPECT_EQ(first.Overlaps(second), expected) << name;
    EXPECT_EQ(second.Overlaps(first), expected) << name;
  }
}

TEST(ShapeTest, CastFindsWhereAMovingShapeFirstTouches) {
  const Shape ball = Shape::Circle({-10, 0}, 1);
  // The result is a fraction of the motion: the ball touches at x = -3, after 7 of 20 units.
  EXPECT_NEAR(ball.Cast({20, 0}, kBox).value(), 0.35f, 1e-3f);
  EXPECT_FALSE(ball.Cast({6, 0}, kBox));
  EXPECT_FALSE(ball.Cast({20, 8}, kBox));
  // Shapes that overlap at the start touch at fraction 0.
  EXPECT_EQ(kDiamond.Cast({5, 0}, kBox), 0.f);
}

}  // namespace
}  // namespace keepward
