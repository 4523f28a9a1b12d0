/*
 * Judges a step by the dearest ground it crosses, and turns a refused one into a slide along one
 * axis.
 */
#include "engine/navigation/Terrain.h"

#include <cmath>
#include <utility>

namespace keepward {

bool Terrain::CanStep(Vec2 from, Vec2 step, float limit) const {
  return grid.NodeAt(from) == grid.NodeAt(from + step) ||
         DearestBetween(from, from + step) <= limit;
}

Vec2 Terrain::Slide(Vec2 from, Vec2 step, float limit) const {
  Vec2 longer(step.x, 0);
  Vec2 shorter(0, step.y);
  if (std::abs(step.y) > std::abs(step.x)) std::swap(longer, shorter);
  // The longer part goes first, to keep most of the movement.
  for (Vec2 attempt : {step, longer, shorter}) {
    if (CanStep(from, attempt, limit)) return from + attempt;
  }
  return from;
}

}  // namespace keepward
