#pragma once

#include "core/combat/AutoAttacker.h"

namespace keepward {

/// The attacker of an enemy.
/// TODO: choose a target among the defenders, chase it, and give it up when it strays too far.
class EnemyAttack : public AutoAttacker {};

}  // namespace keepward
