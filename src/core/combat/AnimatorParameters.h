#pragma once

#include <string_view>

namespace keepward {

/// The parameters that the animator controllers of units and towers share, by the names the
/// controllers in content give them. The hero, the summons, the enemies and the towers all drive
/// their animators through these.
struct AnimatorParameters {
  static constexpr std::string_view kMoving = "Moving";
  /// A switch on the hero's controller, a trigger on an enemy's.
  static constexpr std::string_view kIsDead = "IsDead";
  static constexpr std::string_view kOnAttack = "OnAttack";
  static constexpr std::string_view kOnStopAttack = "OnStopAttack";
  static constexpr std::string_view kOnDamaged = "OnDamaged";
  /// How fast the attack clip plays.
  static constexpr std::string_view kAttackSpeed = "AttackSpeed";
  /// How fast the walk clip plays.
  static constexpr std::string_view kMovementSpeed = "MovementSpeed";
};

}  // namespace keepward
