/*
 * Builds combat units for tests from a content template, with a side that can be targeted, a side
 * that attacks and, on request, an animated fighter. `Make` registers the types, instantiates the
 * template, writes the base stats and has them recomputed. An attack passes from `Attack`, which
 * checks the range, restarts the cooldown and raises `OnAttack`, to `AutoHit`. `PreliminaryHit`
 * then checks again, since the target may have died or moved in between.
 */
#include "support/TestUnit.h"

#include "core/movement/Mover.h"
#include "core/projectiles/ProjectileAttack.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"

namespace keepward {
namespace {

// A missing key counts as 0, and the lookup adds no entry to the map.
template <class Map>
typename Map::mapped_type ValueOrZero(const Map& map, typename Map::key_type key) {
  const auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

}  // namespace

// Growth is linear from level 1: a value of 40 with 5 per level gives 40 + 5 * 2 = 50 at level 3.
float TestBaseStats::GetBaseStat(Stat stat, int level) const {
  return ValueOrZero(values, stat) + ValueOrZero(perLevel, stat) * (level - 1);
}

void TestTarget::Awake() {
  health = GetComponent<HealthSystem>();
  attacker = GetComponent<AutoAttacker>();
}

Vec2 TestTarget::GetClosestColliderPointTo(Vec2 point) const {
  return GetComponent<BoxCollider>()->ClosestPoint(point);
}

bool TestTarget::IsTargetableBy(const ITargeter& targeter) const {
  if (untargetable) return false;
  if (targeter.IsEnemy() != IsEnemy()) return !targeter.IsHealer();
  return targeter.IsHealer() && !health->IsFullHealth();
}

// Clamps the amount to what the health can take up. With 30 of 100 health, 50 damage counts as 30,
// and a negative amount of -90 counts as max(30 - 100, -90) = -70.
int TestTarget::GetDamageReceived(int damage) const {
  const int current = health->GetHealthAmount();
  return std::max(current - health->GetHealthAmountMax(), std::min(current, damage));
}

bool TestTarget::IsTargeting(Ref<ITargetable> other) const {
  return attacker && attacker->IsTargeting(other);
}

Vec2 TestTarget::GetCenterWidthHeightDimensions() const {
  return GetComponent<BoxCollider>()->Size() * Owner().LocalScale();
}

// A taunt is kept by the attacker and not in `stacks`, so it is looked up there. The source plays
// no part in the answer.
bool TestTarget::HasStatusEffect(StatusEffect effect, StatusEffectSource) const {
  return effect == StatusEffect::Taunt ? IsTaunted() : ValueOrZero(stacks, effect) > 0;
}

bool TestTarget::HasMaxStacksStatusEffect(StatusEffect effect) const {
  return ValueOrZero(stacks, effect) >= kMaxStacks;
}

// On a tie the effect that comes first in the map wins. An empty map, or one whose highest count
// is not above zero, gives `None`.
StatusEffect TestTarget::GetMostIntenseStatusEffect() const {
  const auto most = std::ranges::max_element(stacks, {}, [](auto& each) { return each.second; });
  return most != stacks.end() && most->second > 0 ? most->first : StatusEffect::None;
}

void TestTarget::OnTaunted(Ref<ITargetable> taunter, float time, float distance) {
  attacker->Taunt(taunter, time, distance);
}

StatusEffectSource TestAttacker::GetStatusEffectSource(StatusEffect effect) const {
  return myTarget ? myTarget->GetStatusEffectSource(effect) : StatusEffectSource::Tower;
}

// An attempt out of range costs nothing: the cooldown keeps its value and no event is raised.
void TestAttacker::Attack() {
  if (!IsInAttackRange(target)) return;
  attackTimer = attackCooldown;
  OnAttack.Raise();
  if (hitsAtOnce) AutoHit();
}

// With an animation the blow lands some time after `Attack`, so death and range are tested anew
// here, and a blow that no longer applies is dropped.
void TestAttacker::PreliminaryHit(DamageType damageType) {
  if (!IsDead() && IsTargetAlive() && IsInAttackRangeOffset(target)) ProcessAttack(damageType);
}

void TestFighter::Awake() {
  TestAttacker::Awake();
  // The animator is sought among the children too, but the mover on this object alone. Either may
  // be missing, and the code below tests for that before using them.
  animator = GetComponentInChildren<Animator>();
  mover = GetComponent<Mover>();
  OnAttack.Subscribe(this, [this] { Raise("OnAttack"); });
  _myHealth->OnDamaged.Subscribe(this, [this] { Raise("OnDamaged"); });
  _myHealth->OnDied.Subscribe(this, [this] { Raise("IsDead"); });
}

void TestFighter::StatsSystem_OnStatsChanged() {
  TestAttacker::StatsSystem_OnStatsChanged();
  // An attack's clip lasts a second, so that it keeps pace with the cooldown.
  if (animator) animator->SetFloat("AttackSpeed", stats->GetStat(Stat::AttackSpeed));
}

void TestFighter::LateUpdate() {
  if (IsDead()) return;
  TestAttacker::LateUpdate();
  if (mover) FollowTarget();
}

void TestFighter::FollowTarget() {
  if (IsTargetAlive() && !IsInAttackRange(target)) {
    // A new walk only when the target has stepped away from the end of this one.
    const Vec2 feet = target->GetGroundLocation();
    // The assignment inside the call keeps the walk's end for the comparison in later frames. A
    // target that drifts 0.06 a frame is left alone at first and causes a new walk on the second
    // frame, at 0.12.
    if (!mover->IsMoving() || Length(feet - destination) > 0.1f) mover->MoveTo(destination = feet);
  } else if (mover->IsMoving()) {
    mover->StopMoving();
  }
  if (animator) animator->SetBool("Moving", mover->IsMoving());
}

void TestFighter::Shoot() {
  // Unlike a melee blow, a shot does not test the range again, so a target that stepped away after
  // the attack began is still shot at.
  if (!projectile || IsDead() || !IsTargetAlive()) return;
  ProjectileAttack::Create({.projectile = projectile,
                            .target = target,
                            .shooterStats = stats,
                            .shooter = Ref<ITargeter>(this),
                            .startPosition = MyAttackPosition(),
                            .curveHeight = curveHeight});
}

void TestFighter::Raise(std::string_view parameter) {
  if (!animator || !animator->Controller()) return;
  const auto& machine = animator->Controller()->Machine();
  const int index = machine.FindParameter(parameter);
  // Controllers need not have every parameter, and `kNone` must not reach the indexing below.
  if (index == StateMachine::kNone) return;
  if (machine.parameters[index].kind == StateMachine::Kind::Bool) {
    animator->SetBool(parameter, true);
  } else {
    animator->SetTrigger(parameter);
  }
}

void RegisterTestUnitTypes(TypeRegistry& types) {
  // `Make` comes here for each unit, so the types are added only the first time. They are added
  // together, so one name answers for all four.
  if (!types.Find("TestTarget")) types.Add<TestBaseStats, TestTarget, TestAttacker, TestFighter>();
}

TestUnit TestUnit::Make(StatusEffectSource side, const Stats& values, Vec2 position,
                        std::string_view components) {
  RegisterTestUnitTypes(Content().Types());
  // Doubled braces come out as single ones: "Mover: {}" becomes `{extends: TestUnit, components:
  // {Mover: {}}}`.
  const Template unitTemplate =
      Content().ParseTemplate(fmt::format("{{extends: TestUnit, components: {{{}}}}}", components));

  const Ref<SceneObject> object = Instantiate(unitTemplate, position);
  const TestUnit unit{object, object->GetComponent<StatsSystem>(),
                      object->GetComponent<HealthSystem>(), object->GetComponent<TestTarget>(),
                      object->GetComponent<TestAttacker>()};
  if (unit.target) unit.target->side = side;
  for (const auto& [stat, value] : values) unit.Get<TestBaseStats>()->values[stat] = value;
  // Writing to the map announces nothing, so the stats are recomputed once, after the last value
  // is in.
  unit.stats->UpdateStats();
  return unit;
}

void TestUnit::Set(Stat stat, float value) const {
  Get<TestBaseStats>()->values[stat] = value;
  stats->UpdateStats();
}

}  // namespace keepward
