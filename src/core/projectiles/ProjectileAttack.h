#pragma once

#include "core/projectiles/ProjectileMovement.h"
#include "engine/math/Color.h"
#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

namespace keepward {

class ProjectileSO;
class SpecialEffectsPlayer;
class StatsSystem;
class UIManager;

/// What a shooter says about one shot.
struct Shot {
  Ref<ProjectileSO> projectile;
  Ref<ITargetable> target;
  /// The point to fly at, if not the target's centre.
  std::optional<Vec2> overrideTargetPosition;
  Ref<StatsSystem> shooterStats;
  /// An `AutoAttacker`, to which the hit is handed back.
  Ref<ITargeter> shooter;
  bool hasAura = false;
  bool chaseTarget = false;
  Vec2 startPosition{0};
  /// Added to the template's size, as a share of it.
  float sizeFraction = 0;
  Color color;
  /// 0 for a straight flight.
  float curveHeight = 0;
  /// It passes through everyone else.
  bool onlyDamageTarget = false;
};

/// A pooled projectile: it flies, notices what it hits, lets its shooter resolve the hit, lingers
/// and returns to the pool. Its template has the children "Projectile" (the picture) and "Aura".
class ProjectileAttack : public Component, public IContactListener {
 public:
  /// A projectile from the pool, already flying.
  static Ref<ProjectileAttack> Create(const Shot& shot);

  void Setup(const Shot& shot);
  void ReturnToPool();
  void OnTriggerBegin(Collider& other) override;

 protected:
  void Awake() override;
  void Update() override;
  void CheckContent() const override;

  virtual void RotateTransform(Vec2 moveDir);
  /// How it looks before its first move: by default, turned as `RotateTransform` turns it.
  virtual void FaceFlightDirection(Vec2 moveDir) { RotateTransform(moveDir); }
  /// Deals half the damage around a hit, for a kind that splashes by itself. The shooter's own
  /// splash needs no such call.
  virtual void TriggerAfterHitEffects(Ref<ITargetable> hitTarget, int damage, bool isCritical);

 private:
  Routine ReturnToPoolDelayed(float delay);
  Routine DestroyAfterTime();
  void ProcessAttack(Ref<ITargetable> unit);
  void ProcessDamage(ITargetable& unit, int damage, bool isCritical);
  float SplashRadius() const;
  void ShowInFlight(bool flying);

  std::vector<Ref<SceneObject>> hideOnHit;

  Vec2 initialScale{1};
  Ref<UIManager> managerUI;
  Ref<SpecialEffectsPlayer> specialEffectsPlayer;

  Ref<ProjectileSO> projectile;
  Ref<ITargetable> target;
  Ref<ITargeter> projectileShooter;
  Ref<StatsSystem> shooterStats;
  std::unique_ptr<IProjectileMovement> movementBehavior;
  Vec2 _lastTargetPosition{0};
  Vec2 _lastMoveDir{0};
  float timeToDie = 0;
  bool chaseTarget = false;
  bool _onlyDamageTarget = false;
  bool hasHit = false;
  /// It has reached its point and flies straight on for a last moment.
  bool _shouldContinueDirection = false;

  DESIGNER_FIELDS(ProjectileAttack, hideOnHit)
};

/// An arrow or a thrown knife, of a tower or an enemy: a projectile attack that templates name by
/// its kind.
class ArrowAttack final : public ProjectileAttack {};
/// A hurled stone, of a tower or an enemy: a projectile attack that templates name by its kind.
class StoneAttack final : public ProjectileAttack {};

}  // namespace keepward
