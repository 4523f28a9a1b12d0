#pragma once

#include <map>

#include "core/types/CollectionablesType.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Where the game reports feats. This build awards nothing for them, and keeps its counters only
/// for the awards to come.
class AchievementsManager final : public Component {
 public:
  void EnemyKilledFriendlyFire() const {
    CustomDebug::Log("AchievementsManager: WebGL build, skipping achievements");
  }

 private:
  int _waveStartHeroDamage = 0;
  std::map<CollectionablesType, int> _totalCollectionables;
};

}  // namespace keepward
