#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class HealthSystem;

/// A developer's way to test what follows a wound or a map number: under `--developer`, X deals
/// the hero 100 damage and keys 1 to 5 set the run's map number.
class TestEventShortcuts final : public Component {
 private:
  void Awake() override;
  void Update() override;

  Ref<HealthSystem> heroHealthSystem;
};

}  // namespace keepward
