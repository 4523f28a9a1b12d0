/*
 * Rounds a rectangle by shrinking it to a core and keeping what lies within the corner radius of
 * that core. Drawing uses an outline of short straight sides, the pointer an exact distance.
 */
#include "engine/ui/Mask.h"

namespace keepward {
namespace {

constexpr int kSidesPerCorner = 8;

}  // namespace

float Mask::RadiusIn(const Rect& area) const {
  // An area of 100 by 40 limits a radius of 30 to 20, so the core never turns inside out.
  return std::max(0.0f, std::min({cornerRadius, area.Width() / 2, area.Height() / 2}));
}

std::vector<Vec2> Mask::Outline() const {
  const Rect area = Area();
  if (area.Width() <= 0 || area.Height() <= 0) return {};
  const float radius = RadiusIn(area);
  const Rect core = area.Expanded(-radius);
  // Anticlockwise from the top right, in step with the arcs, which start at 0, 90, 180 and 270
  // degrees; another order would make the outline cross itself.
  const std::array centres{core.max, Vec2(core.min.x, core.max.y), core.min,
                           Vec2(core.max.x, core.min.y)};
  if (radius == 0) return {centres.begin(), centres.end()};

  std::vector<Vec2> outline;
  float start = 0;
  for (const Vec2 centre : centres) {
    for (int i = 0; i <= kSidesPerCorner; ++i) {
      const float degrees = start + 90.0f * static_cast<float>(i) / kSidesPerCorner;
      outline.push_back(centre + Rotated({radius, 0}, degrees));
    }
    start += 90;
  }
  return outline;
}

bool Mask::Contains(Vec2 localPoint) const {
  const Rect area = Area();
  const float radius = RadiusIn(area);
  const Rect core = area.Expanded(-radius);
  return area.Contains(localPoint) &&
         Distance(localPoint, glm::clamp(localPoint, core.min, core.max)) <= radius;
}

}  // namespace keepward
