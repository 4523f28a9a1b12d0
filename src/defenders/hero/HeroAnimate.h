#pragma once

#include "core/contracts/ISaveable.h"
#include "core/movement/OnManualMoveArgs.h"
#include "engine/scene/Component.h"

namespace keepward {

class AIPathfinding;
class Animator;
class HealthSystem;
class HeroAttack;
class ManualMover;
class OutlineHighlight;
class SkeletonView;
class StatsSystem;
class WeaponSO;

/// Drives the animator of the hero, or of a summon, from what it does: walking by path, by the
/// player's keys or by the scripted walk between maps, attacking, stopping an attack, dying and
/// reviving. It turns the figure left or right, plays the attack clips at a speed that makes one
/// clip last one cooldown, takes the animations of the weapon in hand, and keeps the outline in
/// step. Only the hero's own saves whether it lies dead.
class HeroAnimate final : public Component, public ISaveable {
 public:
  /// The weapon's override controller and the lengths of its two attack clips. A weapon without
  /// one leaves the animations as they are.
  void UpdateAnimator(const WeaponSO& weapon);
  /// Turns the unit towards that direction, as skills do.
  void UpdateLookDirection(Vec2 direction);
  bool IsFacingRight() const { return lookDirection.x > 0.0001f; }
  void AdjustFacingDirection();
  void SetMoving(bool moving);
  bool IsMoving() const { return _isMoving; }
  void UpdateHighlight();

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

 private:
  void Awake() override;
  void Start() override;
  void CheckContent() const override;

  void HandleDied();
  void HandleRevived();
  void HandleAttack(Vec2 direction);
  void HandleStopAttack();
  void HandleDefeatedEnemy();
  void HandleArrival();
  void UpdateMoving(Vec2 direction);
  void AdjustFacingHorizontalDirection();
  void AdjustRotation();
  void UpdateAttackSpeedAnimation();
  /// Only the hero's own keeps the one key, not those of its summons.
  bool SavesDeath() const;

  Ref<Animator> myAnimator;
  Ref<SkeletonView> skeleton;
  Ref<HeroAttack> heroAttack;
  Ref<AIPathfinding> _pathFinding;
  Ref<StatsSystem> stats;
  Ref<HealthSystem> heroHealth;
  Ref<ManualMover> manualMover;
  Vec2 lookDirection{0};
  bool _isMoving = false;
  float _attackAnimationDuration = 1;
  float _attackRunAnimationDuration = 1;
  bool _isDead = false;
  Ref<OutlineHighlight> _highlight;
};

}  // namespace keepward
