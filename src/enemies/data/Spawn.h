#pragma once

#include <deque>

#include "engine/scene/Ref.h"

namespace keepward {

class EnemyTypeSO;

/// One entry of a spawn queue: an enemy, and how long its queue waits after it before the next.
struct Spawn {
  Ref<EnemyTypeSO> enemy;
  float timeAfterSpawn = 0;

  bool operator==(const Spawn&) const = default;
};

/// First in, first out.
using SpawnQueue = std::deque<Spawn>;

}  // namespace keepward
