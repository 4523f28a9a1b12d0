#pragma once

#include "core/util/CustomDebug.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Where the game reports feats. This build awards nothing for them.
class AchievementsManager final : public Component {
 public:
  void EnemyKilledFriendlyFire() const {
    CustomDebug::Log("AchievementsManager: WebGL build, skipping achievements");
  }
};

}  // namespace keepward
