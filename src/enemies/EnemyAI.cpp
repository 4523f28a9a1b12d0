/*
 * Runs one enemy's life from spawn to its return to the pool. It switches between two states:
 * while advancing it walks its waypoints one by one, and while attacking it stops walking and
 * faces its target. Events of the attack component switch the state, events of the stats set the
 * animation speeds, and damage and death arrive from the health system. A life ends either at
 * once, at the castle or outside the map, or after a death animation. Units are reused, so
 * InitializeEnemy must undo whatever the last life left behind, and isDead guards the time between
 * death and return.
 */
#include "enemies/EnemyAI.h"

#include <limits>

#include "core/combat/AnimatorParameters.h"
#include "core/combat/ExplodePassive.h"
#include "core/feedback/SpecialEffectsPlayer.h"
#include "core/health/HealthSystem.h"
#include "core/movement/Mover.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "defenders/Castle.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/EnemyTypeHolder.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "input/camera/CameraController.h"
#include "menus/dialogues/DialogueMaster.h"
#include "run/TrackCollectionables.h"
#include "run/scores/LevelScoreTracker.h"

namespace keepward {
namespace {

/// An explosion's warning lasts this long before the death clip.
constexpr float kExplosionDelay = 1;

// The tolerance is a millionth of the larger value, so 1 and 1.0000005 count as equal but 1 and
// 1.00001 do not. The tiny lower bound is needed at zero: without it two zeros would be compared
// with a tolerance of 0 and count as different.
bool Approximately(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
  return std::abs(b - a) < tolerance;
}

}  // namespace

// The health system, the stats and the type holder must be on the unit, as they are used
// unchecked; the animator, the sprite body and the attack component may be absent.
void EnemyAI::Awake() {
  healthSystem = GetComponent<HealthSystem>();
  enemyAttack = GetComponent<EnemyAttack>();
  enemyType = GetComponent<EnemyTypeHolder>()->enemyType;
  myAnimator = GetComponentInChildren<Animator>();
  mySpriteBody = Owner().Find("CharacterGFX");
  rb2d = GetComponentInChildren<PhysicsBody>();
  stats = GetComponent<StatsSystem>();
  specialEffectsPlayer = GetComponentInChildren<SpecialEffectsPlayer>();
  _explodePassive = GetComponent<ExplodePassive>();
  _cameraController = CameraController::Instance;
  _mover = GetComponent<Mover>();

  if (myAnimator && myAnimator->Controller()) {
    const AnimatorController& controller = *myAnimator->Controller();
    // The longest result wins: an attack of 0.8 s and a cast of 1.2 s give 1.2. It is worked out
    // before the stat handler is subscribed, because that handler multiplies by it.
    for (const std::string_view keyword : {"Attack", "Cast", "Shoot"}) {
      attackAnimationDuration =
          std::max(attackAnimationDuration,
                   UtilsClass::GetAnimationClipDurationContainingKeyword(controller, keyword));
    }
  }
  CustomDebug::Log("{}: an attack clip of {} s", Owner().Name(), attackAnimationDuration);

  stats->OnStatChanged.Subscribe(this, &EnemyAI::HandleStatChanged);
  healthSystem->OnDied.Subscribe(this, &EnemyAI::HandleDied);
  healthSystem->OnDamaged.Subscribe(this, &EnemyAI::HandleDamaged);
  if (enemyAttack) {
    enemyAttack->OnNoNewTargets.Subscribe(this, &EnemyAI::HandleNoNewTargets);
    enemyAttack->OnSetNewTarget.Subscribe(this,
                                          [this](const EnemyAttack::OnSetNewTargetArgs& args) {
                                            HandleSetNewTarget(args.lookDirection, args.target);
                                          });
    enemyAttack->OnAttackTriggered.Subscribe(this, &EnemyAI::HandleAttackTriggered);
  }
  // Zero means that no base speed is known yet; the first stat change fills it in.
  moveSpeedBase = 0;
  movementSpeedAnimator = enemyType->GetMovementSpeedAnimator();
}

void EnemyAI::Start() {
  // A unit made by a load has had its hit points restored already, and keeps them; one felled
  // before its first frame stays down.
  if (!_restoredByLoad && !isDead) healthSystem->Revive(1.0f);
}

// Starts a new life for a unit fresh or reused. The order matters: leftover timed modifiers go
// before the stats are updated, and the animator is set up after that because it reads the attack
// speed. With an empty path the unit's own position becomes its target, and MoveToCastle keeps it
// standing there.
void EnemyAI::InitializeEnemy(Vec2 position, const std::vector<Vec2>& waypoints, Vec2 offset) {
  Owner().SetPosition(position);
  waypointsPath = AddOffsetToWaypoints(waypoints, offset);

  // A leftover isDead would freeze the unit in FixedUpdate and make HandleDied ignore its next
  // death.
  isDead = false;
  _restoredByLoad = false;
  // A unit taken out at the castle stops counting its timed gains down where it stood: skill
  // buffs and status-effect modifiers would come along into its next life.
  if (const auto timed = GetComponent<TemporaryStatModifiers>()) timed->RemoveAllTimedMods();
  stats->UpdateStats();
  healthSystem->Revive();

  InitializeAnimator();

  state = State::Advancing;
  waypointIndex = 0;
  targetPosition = waypointsPath.empty() ? position : waypointsPath.front();
  target = nullptr;
  if (enemyAttack) enemyAttack->ResetTarget();
  shouldProvideExp = true;

  healthSystem->Revive(1.0f);
}

// Shifts the whole path by the same offset, so units sharing a route can walk side by side: (3, 1)
// with an offset of (0.5, -0.2) becomes (3.5, 0.8).
std::vector<Vec2> EnemyAI::AddOffsetToWaypoints(const std::vector<Vec2>& waypoints, Vec2 offset) {
  std::vector<Vec2> moved;
  moved.reserve(waypoints.size());
  for (const Vec2 point : waypoints) moved.push_back(point + offset);
  return moved;
}

// The unit comes from the pool and may have lived before. The pool manager must already exist.
Ref<EnemyAI> EnemyAI::Create(Vec2 position, Ref<EnemyTypeSO> type,
                             const std::vector<Vec2>& waypoints, Vec2 offset) {
  return EnemyPoolManager::Instance->GetEnemy(position, type, waypoints, offset);
}

void EnemyAI::InitializeAnimator() {
  if (!myAnimator) return;
  myAnimator->SetEnabled(false);
  myAnimator->SetEnabled(true);
  myAnimator->SetFloat(AnimatorParameters::kMovementSpeed, movementSpeedAnimator);
  // Attack speed times clip length makes one clip last one blow: 0.5 blows per second with a clip
  // of 1.2 s gives 0.6, and 1.2 / 0.6 is 2 s per blow.
  myAnimator->SetFloat(AnimatorParameters::kAttackSpeed,
                       stats->GetStat(Stat::AttackSpeed) * attackAnimationDuration);
  myAnimator->SetBool(AnimatorParameters::kMoving, true);
  myAnimator->Play("Run");
}

void EnemyAI::HandleStatChanged() {
  damageToCastle = stats->GetStat(Stat::DamageToCastle);
  moveSpeed = stats->GetStat(Stat::MovementSpeed);
  // A speed of 0 would be taken for a base not yet known, and the ratio below would become 0 / 0.
  if (moveSpeed == 0) moveSpeed = 0.1f;
  if (moveSpeedBase == 0) moveSpeedBase = moveSpeed;

  // The legs move in proportion to the first speed seen: with a base of 2, a unit slowed to 1.5
  // runs its animation at 0.75 of its normal pace. The animator is only written to when the ratio
  // has really changed.
  const float ratio = moveSpeed / moveSpeedBase;
  if (!Approximately(ratio, _lastMoveSpeedRatio)) {
    if (myAnimator) {
      myAnimator->SetFloat(AnimatorParameters::kMovementSpeed, ratio * movementSpeedAnimator);
    }
    _lastMoveSpeedRatio = ratio;
  }
  const float attackSpeed = stats->GetStat(Stat::AttackSpeed) * attackAnimationDuration;
  if (!Approximately(attackSpeed, _lastAttackSpeed)) {
    if (myAnimator) myAnimator->SetFloat(AnimatorParameters::kAttackSpeed, attackSpeed);
    _lastAttackSpeed = attackSpeed;
  }
}

void EnemyAI::HandleDamaged() {
  if (myAnimator) myAnimator->SetTrigger(AnimatorParameters::kOnDamaged);
}

void EnemyAI::FixedUpdate() {
  if (isDead) return;
  if (state == State::Advancing) {
    MoveToCastle();
    return;
  }
  // An attacking unit does not walk here; it only keeps its look direction on the target, and
  // turns its sprite if it is set to do so.
  if (target) {
    lookDirection = Normalized(target->GetLocation() - Position());
    if (_rotatesDuringAttack) AdjustFacingDirectionTransform();
  }
}

// Heads for the current waypoint and moves on to the next once close enough. At the last one the
// index stays put, so the unit remains there until something else, such as the castle's trigger,
// ends its life.
void EnemyAI::MoveToCastle() {
  const int count = static_cast<int>(waypointsPath.size());
  if (waypointIndex >= count) {
    if (rb2d) rb2d->SetVelocity(Vec2(0));
    return;
  }
  // This is how a walk begins or resumes: spawning, the end of a fight and a load only set
  // targetPosition and leave the order to move to this line.
  if (!_mover->IsMoving()) _mover->MoveTo(targetPosition);
  lookDirection = _mover->GetMovingDirection();
  AdjustFacingDirectionTransform();

  if (Distance(Position(), targetPosition) >= kWaypointReachedDistance) return;
  CheckOutOfBoundaries();
  // The boundary check may just have killed the unit, which must then not be sent on.
  if (isDead || waypointIndex >= count - 1) return;
  ++waypointIndex;
  targetPosition = waypointsPath[waypointIndex];
  _mover->MoveTo(targetPosition);
  if (IsCloseToCastle()) OnCloseToCastle.Raise();
}

// With 6 waypoints and a margin of 2 the unit is close from index 3 on. MoveToCastle raises its
// event at each step in that range, here at 3, 4 and 5, so a subscriber must cope with several
// calls in one life.
bool EnemyAI::IsCloseToCastle() const {
  return waypointIndex >= static_cast<int>(waypointsPath.size()) - 1 - _waypointsToCloseToCastle;
}

// The waypoint being walked to counts as left: at index 3 of 5 points, the result holds points 3
// and 4.
std::vector<Vec2> EnemyAI::GetWaypointsLeft() const {
  if (waypointIndex >= static_cast<int>(waypointsPath.size())) return {};
  return {waypointsPath.begin() + waypointIndex, waypointsPath.end()};
}

void EnemyAI::UpdateLookDirection(Vec2 direction) {
  lookDirection = direction;
  AdjustFacingDirectionTransform();
}

// Only sets the direction, towards the current waypoint; unlike the version above it does not turn
// the sprite.
void EnemyAI::UpdateLookDirection() { lookDirection = Normalized(targetPosition - Position()); }

void EnemyAI::AdjustFacingDirectionTransform() {
  // Walking almost straight up or down keeps the last facing, so the sprite does not flicker from
  // side to side.
  if (!mySpriteBody || std::abs(lookDirection.x) < 0.05f) return;
  const Vec2 scale = mySpriteBody->LocalScale();
  // Taking the size without its sign keeps the result independent of the present facing: a scale
  // of -0.8 becomes 0.8 when looking right and stays -0.8 when looking left.
  const float x = std::abs(scale.x);
  mySpriteBody->SetLocalScale({lookDirection.x < 0 ? -x : x, scale.y});
}

void EnemyAI::AdjustRotation() {
  if (!mySpriteBody) return;
  if (state != State::Attacking || disableRotation) {
    mySpriteBody->SetLocalRotation(0);
    return;
  }
  // Left and right are already shown by the mirrored scale, so the angle is measured as if the
  // unit looked right: (-1, 1) counts as (1, 1). The limit of 60 keeps the body from tipping over.
  const Vec2 mirrored{std::abs(lookDirection.x), lookDirection.y};
  mySpriteBody->SetLocalRotation(std::clamp(UtilsClass::GetAngleFromVector(mirrored), -60.f, 60.f));
}

void EnemyAI::FindNewWaypoint() {
  if (state != State::Attacking) return;
  const int count = static_cast<int>(waypointsPath.size());
  if (waypointIndex >= count) return;
  const int start = waypointIndex;
  const float startDistance = UtilsClass::DistanceScaled2D(Position(), waypointsPath[start]);
  while (waypointIndex + 1 < count &&
         UtilsClass::DistanceScaled2D(Position(), waypointsPath[waypointIndex + 1]) <
             startDistance) {
    ++waypointIndex;
  }
  if (waypointIndex + 1 < count) targetPosition = waypointsPath[start];
}

// Looks only from the current waypoint onwards, so a unit is never sent back to one it has passed.
// With distances 4, 3 and 5 from index 2 on, index 3 is chosen; on a tie the earlier one stays.
// Nothing changes outside a fight or past the end of the path.
void EnemyAI::FindClosestWaypoint() {
  if (state != State::Attacking) return;
  const int count = static_cast<int>(waypointsPath.size());
  int closest = -1;
  float closestDistance = 0;
  for (int i = waypointIndex; i < count; ++i) {
    const float distance = UtilsClass::DistanceScaled2D(Position(), waypointsPath[i]);
    if (closest < 0 || distance < closestDistance) {
      closest = i;
      closestDistance = distance;
    }
  }
  if (closest < 0) return;
  waypointIndex = closest;
  targetPosition = waypointsPath[closest];
}

void EnemyAI::CheckOutOfBoundaries() {
  // Looked up again in case no camera controller existed when the unit woke. Without one, no
  // position counts as outside.
  if (!_cameraController) _cameraController = CameraController::Instance;
  if (!_cameraController || _cameraController->IsPositionInsideBounds(Position())) return;
  CustomDebug::Log("{} left the map at ({:.2f}, {:.2f})", enemyType->enemyId, Position().x,
                   Position().y);
  Kill();
}

void EnemyAI::HandleSetNewTarget(Vec2 newLookDirection, Ref<ITargetable> newTarget) {
  state = State::Attacking;
  lookDirection = newLookDirection;
  target = newTarget;
  AdjustFacingDirectionTransform();
}

void EnemyAI::HandleNoNewTargets() {
  // Has to run before the state changes, since it does nothing unless the unit is still attacking.
  FindClosestWaypoint();
  state = State::Advancing;
  if (myAnimator) myAnimator->SetBool(AnimatorParameters::kMoving, true);
}

void EnemyAI::OnTriggerBegin(Collider& other) {
  // A unit already dead or taken out must not hurt the castle, let alone twice.
  if (isDead || other.GetObject()->Tag() != "Castle") return;
  if (const auto castle = FindOfType<Castle>()) {
    if (const auto castleHealth = castle->GetComponent<HealthSystem>()) {
      // The fraction is cut off: 2.9 takes 2 hit points.
      castleHealth->Damage(static_cast<int>(damageToCastle));
    }
  }
  Kill();
}

// Ends a life without a death animation. The return to the pool waits a frame, so that the
// movement step or trigger handler that called this can finish before the unit may be reused.
void EnemyAI::Kill() {
  healthSystem->ManualKill();
  isDead = true;
  if (specialEffectsPlayer) specialEffectsPlayer->ResetAllFeedbackStates();
  StartRoutine(ReturnToPullNextFrame());
}

void EnemyAI::HandleDied() {
  // Only the first death of a life counts, and gives the unit back.
  if (isDead) return;
  if (enemyType->IsBoss()) {
    if (const auto tracker = LevelScoreTracker::Instance) tracker->AddBossKilled();
    if (const auto dialogues = FindOfType<DialogueMaster>()) dialogues->OnBossKilledDialogue();
  } else if (const auto tracker = LevelScoreTracker::Instance) {
    // Ordinary enemies score by the experience they provide; a boss is counted separately and adds
    // no kill score here.
    tracker->AddEnemyKillScore(stats->GetStat(Stat::ExpProvided));
  }
  if (const auto seen = TrackCollectionables::Instance) {
    seen->MarkAsSeen(CollectionablesType::Enemies, enemyType->enemyId);
  }
  // From here on the unit neither walks nor hurts the castle, though its body stays in the scene
  // until the routine is done.
  isDead = true;
  StartRoutine(DestroyAfterAnimation());
}

Routine EnemyAI::ReturnToPullNextFrame() {
  co_await NextFrame();
  EnemyPoolManager::Instance->ReturnEnemyToPool(this, enemyType);
}

// An exploding unit first shows its warning, then plays the death clip; others go straight to the
// clip. Without an animator the clip's wait is 0 and only the extra frame remains.
Routine EnemyAI::DestroyAfterAnimation() {
  if (_explodePassive) {
    if (myAnimator) myAnimator->SetBool("IsExploding", true);
    co_await _explodePassive->ExplodeInTime(kExplosionDelay);
    if (myAnimator) myAnimator->SetBool("IsExploding", false);
  }
  float deathLength = 0;
  if (myAnimator) {
    myAnimator->SetTrigger(AnimatorParameters::kIsDead);
    deathLength = UtilsClass::GetAnimationClipDuration(*myAnimator, "Death");
  }
  co_await Helpers::GetWait(deathLength);
  co_await NextFrame();
  // InitializeEnemy does not reset these effects, so they must be cleared before the unit goes
  // back for reuse.
  if (specialEffectsPlayer) specialEffectsPlayer->ResetAllFeedbackStates();
  EnemyPoolManager::Instance->ReturnEnemyToPool(this, enemyType);
}

void EnemyAI::SaveState(const std::string& id) {
  SaveStore::Save(id + "_isDead", isDead);
  SaveStore::Save(id + "_WaypointIndex", waypointIndex);
  // These points already contain the unit's offset, so LoadState takes them as they are and must
  // not shift them again.
  SaveStore::Save(id + "_waypointsPath", waypointsPath);
}

// Without saved values the unit is alive at index 0 of an empty path, and so stands still. The
// flag _restoredByLoad keeps Start from refilling the restored hit points.
void EnemyAI::LoadState(const std::string& id) {
  isDead = SaveStore::Load(id + "_isDead", false);
  waypointIndex = SaveStore::Load(id + "_WaypointIndex", 0);
  waypointsPath = SaveStore::Load(id + "_waypointsPath", std::vector<Vec2>());
  _restoredByLoad = true;
  state = State::Advancing;
  // An index outside the path leaves targetPosition untouched instead of reading past the end.
  if (waypointIndex >= 0 && waypointIndex < static_cast<int>(waypointsPath.size())) {
    targetPosition = waypointsPath[waypointIndex];
  }
  if (myAnimator) myAnimator->SetBool(AnimatorParameters::kMoving, true);
  InitializeAnimator();
}

}  // namespace keepward
