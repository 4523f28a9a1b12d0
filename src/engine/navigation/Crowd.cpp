#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace keepward {
namespace {

constexpr int kNeighboursPerCell = 6;
constexpr float kLookAhead = 2;  // In radii.
constexpr float kSmallestCell = 0.05f;
// The pressure is full once two walkers have sunk half-way into each other.
constexpr float kStiffness = 2;

/// A direction in which to part two walkers on the very same spot, opposite for the two of them.
Vec2 PartingDirection(int self, int other) {
  constexpr float kGoldenAngle = 2.39996f;
  const float angle = kGoldenAngle * static_cast<float>(self + other);
  return Vec2(std::cos(angle), std::sin(angle)) * (self < other ? 1.f : -1.f);
}

}  // namespace

void Crowd::Add(Vec2 position, float radius) {
  members.push_back({position, radius, static_cast<int>(members.size())});
}

void Crowd::Arrange() {
  float widest = 0;
  for (const Member& member : members) widest = std::max(widest, member.radius);
  // Whoever a walker can feel then stands in one of the four cells nearest to it.
  cellSize = std::max((4 + kLookAhead) * widest, kSmallestCell);
  for (side = 8; std::ptrdiff_t{side} * side < 4 * std::ssize(members);) side *= 2;

  bucketStarts.assign(static_cast<size_t>(side) * side + 1, 0);
  for (const Member& member : members) ++bucketStarts[BucketOf(CellAt(member.position))];
  std::partial_sum(bucketStarts.begin(), bucketStarts.end(), bucketStarts.begin());
  byBucket.resize(members.size());
  for (const Member& member : members) {
    byBucket[--bucketStarts[BucketOf(CellAt(member.position))]] = member;
  }
}

Vec2 Crowd::PressureOn(int member, Vec2 heading) const {
  const Member& self = members[member];
  const float lookAhead = kLookAhead * self.radius;
  const Vec2Int firstCell = CellAt(self.position + heading * (lookAhead / 2) - cellSize / 2);
  Vec2 pressure(0);
  for (Vec2Int offset : {Vec2Int(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
    const size_t bucket = BucketOf(firstCell + offset);
    const int start = bucketStarts[bucket];
    const int count = bucketStarts[bucket + 1] - start;
    const int felt = std::min(count, kNeighboursPerCell);
    // In a full cell each walker heeds a different few, or all would flee the same ones together.
    const int skipped = count > felt ? member % (count - felt + 1) : 0;
    for (int i = start + skipped; i < start + skipped + felt; ++i) {
      const Member& other = byBucket[i];
      const float ahead =
          std::clamp(glm::dot(other.position - self.position, heading), 0.f, lookAhead);
      const Vec2 away = self.position + heading * ahead - other.position;
      const float reach = self.radius + other.radius;
      if (SquaredLength(away) >= reach * reach || other.number == member) continue;
      const float distance = Length(away);
      const Vec2 direction = distance > 1e-5f ? away / distance
                             : ahead > 0      ? -heading
                                              : PartingDirection(member, other.number);
      pressure += direction * (kStiffness * (1 - distance / reach));
    }
  }
  return pressure / std::max(Length(pressure), 1.f);
}

Vec2Int Crowd::CellAt(Vec2 position) const { return glm::floor(position / cellSize); }

size_t Crowd::BucketOf(Vec2Int cell) const {
  return (cell.y & (side - 1)) * side + (cell.x & (side - 1));
}

}  // namespace keepward
