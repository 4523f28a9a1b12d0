#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Runs a level from its first wave until it is won or lost.
/// TODO: start the waves, see when they are cleared, give the rewards and watch the castle.
class LevelManager : public Component {
 public:
  virtual void InitialiseLevel() {}

  Event<> OnWaveCleared;
  Event<> OnCastleDamaged;
};

}  // namespace keepward
