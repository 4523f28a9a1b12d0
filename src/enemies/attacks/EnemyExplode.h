#pragma once

#include "enemies/EnemyAttack.h"

namespace keepward {

/// The attack of a kamikaze: it dies as it begins, and its death sets off its explosion.
class EnemyExplode final : public EnemyAttack {
 protected:
  void Awake() override;
  void TriggerAttack() override;
  void CheckContent() const override;

 private:
  Ref<HealthSystem> health;
};

}  // namespace keepward
