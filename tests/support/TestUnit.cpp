#include "support/TestUnit.h"

#include "engine/content/ContentLibrary.h"

namespace keepward {
namespace {

template <class Map>
typename Map::mapped_type ValueOrZero(const Map& map, typename Map::key_type key) {
  const auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

}  // namespace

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

bool TestTarget::HasStatusEffect(StatusEffect effect, StatusEffectSource) const {
  return effect == StatusEffect::Taunt ? IsTaunted() : ValueOrZero(stacks, effect) > 0;
}

bool TestTarget::HasMaxStacksStatusEffect(StatusEffect effect) const {
  return ValueOrZero(stacks, effect) >= kMaxStacks;
}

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

void TestAttacker::Attack() {
  if (!IsInAttackRange(target)) return;
  attackTimer = attackCooldown;
  OnAttack.Raise();
  if (hitsAtOnce) AutoHit();
}

void TestAttacker::PreliminaryHit(DamageType damageType) {
  if (!IsDead() && IsTargetAlive() && IsInAttackRangeOffset(target)) ProcessAttack(damageType);
}

void RegisterTestUnitTypes(TypeRegistry& types) {
  if (!types.Find("TestTarget")) types.Add<TestBaseStats, TestTarget, TestAttacker>();
}

TestUnit TestUnit::Make(StatusEffectSource side, const Stats& values, Vec2 position,
                        std::string_view components) {
  RegisterTestUnitTypes(Content().Types());
  const Template unitTemplate =
      Content().ParseTemplate(fmt::format("{{extends: TestUnit, components: {{{}}}}}", components));

  const Ref<SceneObject> object = Instantiate(unitTemplate, position);
  const TestUnit unit{object, object->GetComponent<StatsSystem>(),
                      object->GetComponent<HealthSystem>(), object->GetComponent<TestTarget>(),
                      object->GetComponent<TestAttacker>()};
  if (unit.target) unit.target->side = side;
  for (const auto& [stat, value] : values) unit.Get<TestBaseStats>()->values[stat] = value;
  unit.stats->UpdateStats();
  return unit;
}

void TestUnit::Set(Stat stat, float value) const {
  Get<TestBaseStats>()->values[stat] = value;
  stats->UpdateStats();
}

}  // namespace keepward
