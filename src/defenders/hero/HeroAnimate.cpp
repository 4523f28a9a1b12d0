/*
 * Translates what happens to the unit into animator parameters, the side its figure faces and
 * refreshes of the outline. Awake finds the components and subscribes to their events, and Start
 * adds the scripted walk; from then on the handlers do the work and share `lookDirection`,
 * `_isMoving` and `_isDead`. UpdateAnimator measures the weapon's two attack clips, and the
 * lengths it stores scale the attack speed on each later change of the stats.
 */
#include "defenders/hero/HeroAnimate.h"

#include "core/combat/AnimatorParameters.h"
#include "core/health/HealthSystem.h"
#include "core/movement/AIPathfinding.h"
#include "core/movement/ActionScheduler.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/hero/ManualMover.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/graphics/OutlineHighlight.h"
#include "engine/platform/Failure.h"
#include "engine/storage/SaveStore.h"
#include "run/PhaseTransitionsManager.h"

namespace keepward {
namespace {

constexpr std::string_view kAttackSpeedRun = "AttackSpeedRun";
// Stands for the pose only. HeroDeath saves the flag that its countdown runs on under a key of its
// own.
constexpr std::string_view kSaveKey = "HeroIsDead";

}  // namespace

// Health, attack and stats are used here without a check, so the unit must have all three. The
// rig, the path finder, the manual mover and the outline are optional.
void HeroAnimate::Awake() {
  myAnimator = GetComponentInChildren<Animator>();
  skeleton = GetComponentInChildren<SkeletonView>();
  heroAttack = GetComponentInChildren<HeroAttack>();
  _pathFinding = GetComponent<AIPathfinding>();
  stats = GetComponent<StatsSystem>();
  heroHealth = GetComponentInChildren<HealthSystem>();
  manualMover = GetComponent<ManualMover>();
  _highlight = GetComponentInChildren<OutlineHighlight>(Inactive::Include);
  if (skeleton)
    CustomDebug::Log("{} is drawn by the rig {}", Owner().Name(), skeleton->GetRig()->AssetName());

  heroHealth->OnDied.Subscribe(this, &HeroAnimate::HandleDied);
  heroHealth->OnRevived.Subscribe(this, &HeroAnimate::HandleRevived);
  heroAttack->OnAttack.Subscribe(
      this, [this](const HeroAttack::OnAttackArgs& args) { HandleAttack(args.lookDirection); });
  heroAttack->OnStopAttack.Subscribe(this, &HeroAnimate::HandleStopAttack);
  heroAttack->OnDefeatedEnemy.Subscribe(this, &HeroAnimate::HandleDefeatedEnemy);
  stats->OnStatChanged.Subscribe(this, &HeroAnimate::UpdateAttackSpeedAnimation);
  if (_pathFinding) {
    _pathFinding->OnSetNewTarget.Subscribe(
        this, [this](AIPathfinding::OnSetNewTargetArgs args) { UpdateMoving(args.lookDirection); });
    _pathFinding->OnArriveToTarget.Subscribe(this, &HeroAnimate::HandleArrival);
  }
  if (manualMover) {
    manualMover->OnManualMove.Subscribe(
        this, [this](const OnManualMoveArgs& args) { UpdateMoving(args.target); });
  }
  // With lengths of 1 the animator gets the plain attack speed until a weapon brings its own
  // clips.
  _attackAnimationDuration = 1;
  _attackRunAnimationDuration = 1;
  _isMoving = false;
  _isDead = false;
}

void HeroAnimate::Start() {
  if (const auto transitions = PhaseTransitionsManager::Instance) {
    transitions->OnAutoMove.Subscribe(
        this, [this](const OnManualMoveArgs& args) { UpdateMoving(args.target); });
  }
}

void HeroAnimate::CheckContent() const {
  if (!GetComponentInChildren<Animator>(Inactive::Include)) {
    throw Failure("a HeroAnimate needs an Animator on its object or below");
  }
  if (!GetComponentInChildren<HeroAttack>(Inactive::Include)) {
    throw Failure("a HeroAnimate needs a HeroAttack on its object or below");
  }
}

void HeroAnimate::UpdateAnimator(const WeaponSO& weapon) {
  const auto controller = weapon.animatorOverride;
  if (!controller) {
    CustomDebug::Log("{} has no animations of its own: the hero keeps his", weapon.weaponId);
    // The stored clip lengths stay too, so they still match the controller that remains on the
    // animator.
    return;
  }
  myAnimator->SetController(controller);
  _attackAnimationDuration =
      UtilsClass::GetAnimationClipDuration(*controller, weapon.GetAttackAnimationName(false));
  const float run =
      UtilsClass::GetAnimationClipDuration(*controller, weapon.GetAttackAnimationName(true));
  // A length of 0 would make the running speed factor 0 at any attack speed, so the standing
  // clip's length stands in.
  _attackRunAnimationDuration = run == 0 ? _attackAnimationDuration : run;
  // A change of weapon changes the lengths even if no stat changes, so the factors are sent again
  // here.
  UpdateAttackSpeedAnimation();
}

// The factor is attacks per second times clip length. A clip of 0.8 s at 2 attacks per second gets
// 1.6 and so plays in 0.5 s, which is one cooldown.
void HeroAnimate::UpdateAttackSpeedAnimation() {
  const float attackSpeed = stats->GetStat(Stat::AttackSpeed);
  myAnimator->SetFloat(AnimatorParameters::kAttackSpeed, attackSpeed * _attackAnimationDuration);
  myAnimator->SetFloat(kAttackSpeedRun, attackSpeed * _attackRunAnimationDuration);
  CustomDebug::Log("{} attacks at {} with clips of {} and {} s", Owner().Name(), attackSpeed,
                   _attackAnimationDuration, _attackRunAnimationDuration);
}

void HeroAnimate::UpdateLookDirection(Vec2 direction) {
  lookDirection = direction;
  AdjustFacingDirection();
}

void HeroAnimate::AdjustFacingDirection() {
  AdjustFacingHorizontalDirection();
  AdjustRotation();
}

void HeroAnimate::AdjustFacingHorizontalDirection() {
  SceneObject& figure = *myAnimator->GetObject();
  const Vec2 scale = figure.LocalScale();
  // The sign is dropped before it is chosen anew, so repeated calls don't flip the figure back and
  // forth: a scale of -1.5 becomes 1.5 facing right and stays -1.5 facing left. A purely vertical
  // direction counts as left.
  const float x = std::abs(scale.x);
  figure.SetLocalScale({IsFacingRight() ? x : -x, scale.y});
}

void HeroAnimate::AdjustRotation() {
  if (_isMoving) {
    Owner().SetRotation(0);
  } else {
    CustomDebug::Log("{} keeps its rotation while standing", Owner().Name());
  }
}

void HeroAnimate::SetMoving(bool moving) {
  _isMoving = moving;
  myAnimator->SetBool(AnimatorParameters::kMoving, moving);
  UpdateHighlight();
}

void HeroAnimate::UpdateHighlight() {
  if (_highlight) _highlight->Refresh();
}

// A zero direction means that the unit stands. The figure is not turned then, because zero would
// count as facing left.
void HeroAnimate::UpdateMoving(Vec2 direction) {
  _isMoving = direction != Vec2(0);
  myAnimator->SetBool(AnimatorParameters::kMoving, _isMoving);
  lookDirection = direction;
  if (_isMoving) AdjustFacingDirection();
  UpdateHighlight();
}

void HeroAnimate::HandleArrival() {
  CustomDebug::Log("{} has arrived", Owner().Name());
  _isMoving = false;
  myAnimator->SetBool(AnimatorParameters::kMoving, false);
  UpdateHighlight();
}

void HeroAnimate::HandleDied() {
  // Cleared before AdjustFacingDirection below, so that AdjustRotation leaves the rotation of the
  // fallen unit alone.
  _isMoving = false;
  _isDead = true;
  myAnimator->SetBool(AnimatorParameters::kMoving, false);
  myAnimator->SetBool(AnimatorParameters::kIsDead, true);
  if (const auto scheduler = GetComponent<ActionScheduler>()) scheduler->CancelCurrentAction();
  AdjustFacingDirection();
  UpdateHighlight();
}

void HeroAnimate::HandleRevived() {
  _isDead = false;
  myAnimator->SetBool(AnimatorParameters::kIsDead, false);
  UpdateHighlight();
}

void HeroAnimate::HandleAttack(Vec2 direction) {
  lookDirection = direction;
  AdjustFacingDirection();
  // OverrideTarget may raise OnStopAttack just before a new attack begins. A stop trigger still
  // pending could cut that attack short, so each of the two handlers clears the other's trigger
  // before it sets its own.
  myAnimator->ResetTrigger(AnimatorParameters::kOnStopAttack);
  myAnimator->SetTrigger(AnimatorParameters::kOnAttack);
  UpdateHighlight();
}

void HeroAnimate::HandleStopAttack() {
  myAnimator->ResetTrigger(AnimatorParameters::kOnAttack);
  myAnimator->SetTrigger(AnimatorParameters::kOnStopAttack);
  UpdateHighlight();
}

void HeroAnimate::HandleDefeatedEnemy() {
  AdjustFacingDirection();
  UpdateHighlight();
}

bool HeroAnimate::SavesDeath() const { return Owner().Tag() == "Player"; }

void HeroAnimate::SaveState() {
  if (SavesDeath()) SaveStore::Save(kSaveKey, _isDead);
}

// Restores the pose by setting the flag directly, without going through HandleDied, so no action
// is cancelled here. A save without the key loads as alive.
void HeroAnimate::LoadStateStart() {
  if (!SavesDeath()) return;
  _isDead = SaveStore::Load(kSaveKey, false);
  myAnimator->SetBool(AnimatorParameters::kIsDead, _isDead);
}

}  // namespace keepward
