#pragma once

#include <boost/describe/enum.hpp>

#include "core/contracts/ISaveableId.h"
#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

namespace keepward {

class Animator;
class CameraController;
class EnemyAttack;
class EnemyTypeSO;
class ExplodePassive;
class HealthSystem;
class ITargetable;
class Mover;
class PhysicsBody;
class SpecialEffectsPlayer;
class StatsSystem;

/// The controller of an enemy unit. It walks its waypoints to the castle, lets the attack lead
/// while there is a target, faces the way it goes, hurts the castle on reaching it, turns a death
/// into score and a death clip, and gives the unit back to its pool. Units are reused, so
/// `InitializeEnemy` resets everything that a new life needs.
class EnemyAI final : public Component, public IContactListener, public ISaveableId {
 public:
  enum class State { Advancing, Attacking };
  BOOST_DESCRIBE_NESTED_ENUM(State, Advancing, Attacking)

  /// A new life for a unit from the pool, at `position`, along the waypoints moved by `offset`.
  void InitializeEnemy(Vec2 position, const std::vector<Vec2>& waypoints, Vec2 offset);
  static std::vector<Vec2> AddOffsetToWaypoints(const std::vector<Vec2>& waypoints, Vec2 offset);
  static Ref<EnemyAI> Create(Vec2 position, Ref<EnemyTypeSO> enemyType,
                             const std::vector<Vec2>& waypoints, Vec2 offset);

  /// Takes the unit out without a death: no score, no death clip.
  void Kill();
  /// Within the last three waypoints.
  bool IsCloseToCastle() const;
  std::vector<Vec2> GetWaypointsLeft() const;
  /// Its death is to give no experience.
  void DontProvideExp() { shouldProvideExp = false; }
  void UpdateLookDirection(Vec2 direction);

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;
  void OnTriggerBegin(Collider& other) override;

  State GetState() const { return state; }
  bool IsDead() const { return isDead; }
  int GetWaypointIndex() const { return waypointIndex; }
  const std::vector<Vec2>& GetWaypointsPath() const { return waypointsPath; }
  Ref<EnemyTypeSO> GetEnemyType() const { return enemyType; }
  bool ShouldProvideExp() const { return shouldProvideExp; }

  /// Raised on every move on to one of the last three waypoints.
  Event<> OnCloseToCastle;

 private:
  static constexpr int _waypointsToCloseToCastle = 2;
  /// Within this plain distance a waypoint counts as reached.
  static constexpr float kWaypointReachedDistance = 1;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void InitializeAnimator();
  void MoveToCastle();
  void AdjustFacingDirectionTransform();
  void CheckOutOfBoundaries();
  void FindClosestWaypoint();
  /// Nothing calls these three.
  void FindNewWaypoint();
  void UpdateLookDirection();
  void AdjustRotation();

  void HandleStatChanged();
  void HandleDied();
  void HandleDamaged();
  void HandleSetNewTarget(Vec2 newLookDirection, Ref<ITargetable> newTarget);
  void HandleNoNewTargets();
  void HandleAttackTriggered() { AdjustFacingDirectionTransform(); }

  Routine ReturnToPullNextFrame();
  Routine DestroyAfterAnimation();

  bool _rotatesDuringAttack = true;
  bool disableRotation = false;
  std::vector<Vec2> waypointsPath;
  int waypointIndex = 0;
  bool shouldProvideExp = true;
  State state = State::Advancing;

  Ref<HealthSystem> healthSystem;
  Ref<EnemyAttack> enemyAttack;
  Ref<Animator> myAnimator;
  Ref<SceneObject> mySpriteBody;
  Ref<PhysicsBody> rb2d;
  Ref<StatsSystem> stats;
  Ref<EnemyTypeSO> enemyType;
  Ref<SpecialEffectsPlayer> specialEffectsPlayer;
  Ref<ExplodePassive> _explodePassive;
  Ref<CameraController> _cameraController;
  Ref<Mover> _mover;

  Vec2 targetPosition{0};
  bool isDead = false;
  Vec2 lookDirection{0};
  Ref<ITargetable> target;
  float damageToCastle = 0;
  float moveSpeed = 0;
  float moveSpeedBase = 0;
  float attackAnimationDuration = 0;
  float movementSpeedAnimator = 1;
  float _lastAttackSpeed = -1;
  float _lastMoveSpeedRatio = -1;
  /// Set by a load, so that the first frame does not undo the restored hit points.
  bool _restoredByLoad = false;

  DESIGNER_FIELDS(EnemyAI, _rotatesDuringAttack, disableRotation)
};

}  // namespace keepward
