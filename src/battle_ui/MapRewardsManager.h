#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The rewards that the map choice offers for reaching the next map.
/// TODO: the draws of relics and weapons for each map, and saving them.
class MapRewardsManager : public Component {
 public:
  static inline Ref<MapRewardsManager> Instance;

  virtual void DrawMapRewards(int /*mapN*/) {}

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
