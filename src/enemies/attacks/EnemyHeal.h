#pragma once

#include "enemies/EnemyAttack.h"

namespace keepward {

/// A healer's "attack": it picks a wounded enemy that is not itself a healer and mends it.
class EnemyHeal final : public EnemyAttack {
 public:
  void CastSpell() override;

 protected:
  bool KeepTarget() const override;
};

}  // namespace keepward
