/*
 * Answers for a hero or summon by passing each question or blow to the part that knows:
 * HealthSystem for hit points, HeroAttack for range, target and taunt, StatusEffectHandler for the
 * other effects. Awake gathers these parts once, and the later calls rely on what it found.
 * Attack, effect handler, colliders and centre may be absent and have fallbacks; the health and
 * the two points under CharacterGFX are used without a test, so they must exist.
 */
#include "defenders/hero/HeroTarget.h"

#include "abilities/status/StatusEffectHandler.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "defenders/hero/HeroAttack.h"
#include "enemies/EnemyAttack.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Failure.h"

namespace keepward {

void HeroTarget::Awake() {
  heroAttack = GetComponentInChildren<HeroAttack>();
  myBoxTargeterCollider = GetComponentInChildren<BoxCollider>(Inactive::Include);
  myCapsuleWalkerCollider = GetComponentInChildren<CapsuleCollider>(Inactive::Include);
  myHealth = GetComponentInChildren<HealthSystem>();
  heroStats = GetComponent<StatsSystem>();
  statusEffectHandler = GetComponentInChildren<StatusEffectHandler>();
  center = Owner().Find("Center");
  ground = Owner().Find("CharacterGFX/Ground");
  damagePopup = Owner().Find("CharacterGFX/DamagePopup");
  isUntargetable = false;
}

// Taken once, so a later change of scale does not reach GetCenterWidthHeightDimensions.
void HeroTarget::Start() { myScale = Owner().LocalScale(); }

void HeroTarget::CheckContent() const {
  // A template is read before it wakes, so its children are looked for by name.
  if (!Owner().Find("CharacterGFX/Ground") || !Owner().Find("CharacterGFX/DamagePopup")) {
    throw Failure(
        "a HeroTarget needs the children CharacterGFX/Ground and CharacterGFX/DamagePopup");
  }
}

Vec2 HeroTarget::GetLocation() const {
  if (!center) return Position();
  // As if the unit stood upright: a summon may be tipped over by its death.
  const Vec2 origin = Position();
  // Turns the offset from unit to centre back by the unit's rotation. For a unit at (0, 0) tipped
  // a quarter turn, a centre now lying at (-1, 0) comes out at (0, 1).
  return origin + Rotated(center->Position() - origin, -Owner().Rotation());
}

Vec2 HeroTarget::GetGroundLocation() const { return ground->Position(); }

Vec2 HeroTarget::GetDamagePopupLocation() const { return damagePopup->Position(); }

Vec2 HeroTarget::GetClosestColliderPointTo(Vec2 point) const {
  return myBoxTargeterCollider ? myBoxTargeterCollider->ClosestPoint(point) : Position();
}

// The targeter's class decides the side: an EnemyAttack is an enemy, anything else counts as the
// unit's own. The untargetable switch overrules both.
bool HeroTarget::IsTargetableBy(const ITargeter& targeter) const {
  if (isUntargetable) return false;
  if (dynamic_cast<const EnemyAttack*>(&targeter)) return !targeter.IsHealer();
  return targeter.IsHealer() && !IsFullHealth();
}

void HeroTarget::OnAttacked(int damage, bool) { myHealth->Damage(damage); }

void HeroTarget::OnApplyStatusEffect(StatusEffect effect, int nStacks) {
  if (statusEffectHandler) statusEffectHandler->ApplyStatusEffect(effect, nStacks, true);
}

// Limits the amount to what the health can really change by. With 20 of 100 points left, damage of
// 50 counts as 20; a negative amount stops at the missing points, so -50 at 80 of 100 counts as
// -20.
int HeroTarget::GetDamageReceived(int damage) const {
  const int current = myHealth->GetHealthAmount();
  return std::max(current - myHealth->GetHealthAmountMax(), std::min(current, damage));
}

void HeroTarget::OnHealed(int healAmount) { myHealth->Heal(healAmount); }

bool HeroTarget::IsTargeting(Ref<ITargetable> other) const {
  return heroAttack && heroAttack->IsTargeting(other);
}

bool HeroTarget::IsDead() const { return myHealth->IsDead(); }

bool HeroTarget::IsFullHealth() const { return myHealth->IsFullHealth(); }

// A box 2 wide and a capsule 3 high at a scale of 1.5 give (1.5, 4.5). A missing collider makes
// its own figure 0.
Vec2 HeroTarget::GetCenterWidthHeightDimensions() const {
  const float halfWidth = myBoxTargeterCollider ? myBoxTargeterCollider->Size().x / 2 : 0;
  const float height = myCapsuleWalkerCollider ? myCapsuleWalkerCollider->Size().y : 0;
  return {halfWidth * myScale.x, height * myScale.y};
}

float HeroTarget::GetAttackRangeRadius() const {
  return heroAttack ? heroAttack->GetAttackRangeRadius() : 0;
}

StatusEffectSource HeroTarget::GetStatusEffectSource(StatusEffect effect) const {
  return heroAttack ? heroAttack->GetStatusEffectSource(effect) : StatusEffectSource::Hero;
}

bool HeroTarget::HasStatusEffect(StatusEffect effect, StatusEffectSource) const {
  // HeroAttack keeps the taunt, not the effect handler, so it is answered apart. The source plays
  // no part in either answer.
  if (effect == StatusEffect::Taunt) return IsTaunted();
  return statusEffectHandler && statusEffectHandler->HasStatusEffect(effect);
}

bool HeroTarget::HasMaxStacksStatusEffect(StatusEffect effect) const {
  return statusEffectHandler && statusEffectHandler->HasMaxStacks(effect);
}

StatusEffect HeroTarget::GetMostIntenseStatusEffect() const {
  return statusEffectHandler ? statusEffectHandler->GetMostIntenseStatusEffect()
                             : StatusEffect::None;
}

bool HeroTarget::IsTaunted() const { return heroAttack && heroAttack->IsTaunted(); }

void HeroTarget::OnTaunted(Ref<ITargetable> taunter, float time, float distance) {
  if (heroAttack) heroAttack->Taunt(taunter, time, distance);
}

bool HeroTarget::IsSummon() const {
  return GetStatusEffectSource(StatusEffect::None) == StatusEffectSource::Summon;
}

}  // namespace keepward
