#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

/// Plays each state of the figure's controller from start to end and fails for any that reaches
/// out of the figure's bounds, where it would be culled while still on screen.
inline void ExpectEveryPoseInBounds(SkeletonView& figure, Animator& animator,
                                    std::string_view what) {
  for (const auto& state : animator.Controller()->Machine().states) {
    DrawList list({{-20, -20}, {20, 20}});
    for (int i = 0; i <= 20; ++i) {
      animator.Play(state.name, static_cast<float>(i) / 20);
      figure.Draw(list);
    }
    const Rect bounds = figure.Bounds();
    Rect reach = bounds;
    for (const auto& entry : list.Entries()) {
      for (const auto& corner : entry.quad) reach = reach.Union({corner.position, corner.position});
    }
    EXPECT_TRUE(reach == bounds) << fmt::format(
        "{} in {} reaches {},{} to {},{} beyond {},{} to {},{}", what, state.name, reach.min.x,
        reach.min.y, reach.max.x, reach.max.y, bounds.min.x, bounds.min.y, bounds.max.x,
        bounds.max.y);
  }
}

/// The same for a unit's own figure and animator.
inline void ExpectEveryPoseInBounds(const SceneObject& unit, std::string_view what) {
  ExpectEveryPoseInBounds(*unit.GetComponent<SkeletonView>(), *unit.GetComponent<Animator>(), what);
}

}  // namespace keepward
