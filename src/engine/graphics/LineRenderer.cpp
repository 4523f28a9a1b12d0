#include "engine/graphics/LineRenderer.h"

#include <algorithm>
#include <array>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Ramp.h"

namespace keepward {
namespace {

constexpr float kShortestSegment = 1e-4f;
/// In half widths: a sharp corner is blunted rather than drawn out to a spike.
constexpr float kLongestMitre = 2;

Vec2 LeftOf(Vec2 from, Vec2 to) {
  const Vec2 along = Normalized(to - from);
  return {-along.y, along.x};
}

/// From a point of the path to the left edge of a line that is two units wide.
Vec2 MitreAt(const std::vector<Vec2>& path, std::size_t i) {
  if (i == 0) return LeftOf(path[0], path[1]);
  const Vec2 before = LeftOf(path[i - 1], path[i]);
  if (i + 1 == path.size()) return before;
  const Vec2 mitre = Normalized(before + LeftOf(path[i], path[i + 1]));
  return mitre / std::max(glm::dot(mitre, before), 1 / kLongestMitre);
}

}  // namespace

std::vector<Vec2> LineRenderer::Path() const {
  std::vector<Vec2> path;
  for (const Vec2 point : points) {
    const Vec2 placed = worldSpace ? point : Owner().WorldTransform().Point(point);
    if (path.empty() || Distance(path.back(), placed) > kShortestSegment) path.push_back(placed);
  }
  return path;
}

Rect LineRenderer::Bounds() const {
  const std::vector<Vec2> path = Path();
  if (path.empty()) return {Position(), Position()};
  Rect bounds{path.front(), path.front()};
  for (const Vec2 point : path) bounds = bounds.Union({point, point});
  const float widest = widthAlong.empty() ? 1 : std::ranges::max(widthAlong);
  return bounds.Expanded(width * widest / 2 * kLongestMitre);
}

void LineRenderer::Draw(DrawList& list) const {
  const std::vector<Vec2> path = Path();
  if (path.size() < 2) return;
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);

  // Across the line lie a solid core and, on each side, one pixel in which it fades out.
  const float pixel = 1 / list.PixelsPerUnit();
  std::array<QuadCorner, 4> previous;
  float travelled = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i > 0) travelled += Distance(path[i - 1], path[i]);
    const float t = travelled / length;
    const float thickness = width * SampleRamp(widthAlong, t, 1.0f);
    const float core = std::max(thickness - pixel, 0.0f) / 2;
    Color solid = color * SampleRamp(colorAlong, t, Color::White());
    solid.a *= Clamp01(thickness / pixel);
    const Vec2 mitre = MitreAt(path, i);
    const auto at = [&](float offset, Color tint) {
      return QuadCorner{path[i] + mitre * offset, Vec2(0.5f), tint};
    };
    const std::array section{at(-core - pixel, solid.WithAlpha(0)), at(-core, solid),
                             at(core, solid), at(core + pixel, solid.WithAlpha(0))};
    for (std::size_t band = 0; i > 0 && band + 1 < section.size(); ++band) {
      list.AddQuad({}, {previous[band], section[band], section[band + 1], previous[band + 1]});
    }
    previous = section;
  }
}

}  // namespace keepward
