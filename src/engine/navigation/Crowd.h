#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace keepward {

/// One frame's picture of where the walkers stand, which tells each of them how the others press on
/// it. A walker feels a fixed number of neighbours at most, so a crush costs as little as a stroll.
class Crowd {
 public:
  void Clear() { members.clear(); }
  /// Walkers are numbered from 0 as they are added. Call `Arrange` after the last.
  void Add(Vec2 position, float radius);
  void Arrange();

  /// The way out of the neighbours' reach: of length 0 when free, and up to 1 when hard pressed.
  /// A walker with a `heading`, which is of unit length, also feels those just ahead of it.
  Vec2 PressureOn(int member, Vec2 heading) const;

 private:
  /// An agent as the crowd sees it, numbered in the order it was added.
  struct Member {
    Vec2 position;
    float radius;
    int number;
  };

  Vec2Int CellAt(Vec2 position) const;
  size_t BucketOf(Vec2Int cell) const;

  std::vector<Member> members;
  std::vector<Member> byBucket;
  std::vector<int> bucketStarts;  // Where each bucket begins in `byBucket`; then its end.
  float cellSize = 1;
  int side = 1;  // The cells wrap round a square of this many buckets a side, a power of two.
};

}  // namespace keepward
