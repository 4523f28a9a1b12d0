#pragma once

#include "core/contracts/ISaveableId.h"
#include "engine/scene/Component.h"

namespace keepward {

class HealthSystem;

/// Kills a summon when its time on the battlefield is up. The time runs in game time, so it stops
/// while the game is paused, and what is left of it is saved with the summon.
class AutoDestroyInTime final : public Component, public ISaveableId {
 public:
  /// A lifetime of at least one second.
  void SetDestroyDelay(float delay);
  float GetDestroyDelay() const { return destroyDelay; }

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

 private:
  void Awake() override;
  void Update() override;

  /// Seconds left; below 0, no limit.
  float destroyDelay = -1;
  Ref<HealthSystem> health;
};

}  // namespace keepward
