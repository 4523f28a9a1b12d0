/*
 * Answers what other units and the pointer ask about an enemy, and passes hits, heals, status
 * effects and taunts on to the parts that keep them. `Awake` collects those parts once, and the
 * methods give a fallback where a collider, attack part, status handler or child object is absent.
 * Health has no such fallback, so the unit needs a `HealthSystem`. `IsTargetableBy` is the basic
 * rule, which `IsTauntableBy` and `IsInteractable` narrow further.
 */
#include "enemies/EnemyTarget.h"

#include "abilities/status/StatusEffectHandler.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/hero/PlayerController.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyTypeHolder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "input/GameInput.h"
#include "menus/feedback/HighlightOutline2.h"

namespace keepward {

void EnemyTarget::Awake() {
  if (const auto holder = GetComponent<EnemyTypeHolder>()) enemyType = holder->enemyType;
  // Inactive children are searched too, so a targeting box that is switched off at this moment is
  // still found.
  myBoxTargeterCollider = GetComponentInChildren<BoxCollider>(Inactive::Include);
  myScale = Owner().LocalScale();
  myHealth = GetComponent<HealthSystem>();
  enemyAttack = GetComponent<EnemyAttack>();
  statusEffectHandler = GetComponent<StatusEffectHandler>();
  highlightOutline = GetComponentInChildren<HighlightOutline2>();
  myStats = GetComponent<StatsSystem>();
  center = Owner().Find("Center");
  ground = Owner().Find("CharacterGFX/Ground");
  damagePopup = Owner().Find("CharacterGFX/DamagePopup");
  if (myBoxTargeterCollider) {
    const Vec2 size = myBoxTargeterCollider->Size();
    CustomDebug::Log("{}: a box of {} x {} at a scale of {} x {}", Owner().Name(), size.x, size.y,
                     myScale.x, myScale.y);
  }
  isUntargetable = false;
}

void EnemyTarget::OnEnable() {
  // A unit that went back to its pool while invisible must come out of it targetable.
  isUntargetable = false;
}

Ref<HeroAttack> EnemyTarget::Hero() const {
  if (!heroAttack) {
    if (const auto player = FindOfType<PlayerController>()) {
      heroAttack = player->GetComponent<HeroAttack>();
    }
  }
  return heroAttack;
}

Vec2 EnemyTarget::GetLocation() const { return center ? center->Position() : Position(); }

Vec2 EnemyTarget::GetGroundLocation() const { return ground ? ground->Position() : Position(); }

// Falls back in two steps: to the "Center" child, and without that to the unit's own position.
Vec2 EnemyTarget::GetDamagePopupLocation() const {
  return damagePopup ? damagePopup->Position() : GetLocation();
}

Vec2 EnemyTarget::GetClosestColliderPointTo(Vec2 point) const {
  return myBoxTargeterCollider ? myBoxTargeterCollider->ClosestPoint(point) : Position();
}

// The untargetable switch overrules everything. A targeter that is no `EnemyAttack` passes unless
// it is a healer. An enemy passes only as a healer, and then only if this unit is hurt and is no
// healer itself.
bool EnemyTarget::IsTargetableBy(const ITargeter& targeter) const {
  if (isUntargetable) return false;
  if (!dynamic_cast<const EnemyAttack*>(&targeter)) return !targeter.IsHealer();
  // Enemies never fight one another; they only mend one another, and healers mend no healer.
  if (targeter.IsHealer() && enemyAttack && enemyAttack->IsHealer()) return false;
  return targeter.IsHealer() && !IsFullHealth();
}

// The sign picks the effect: 15 takes 15 health, -15 restores 15, and 0 changes nothing but can
// still raise a critical event. Health changes first, because the choice of event depends on
// whether the unit is dead after the hit.
void EnemyTarget::OnAttacked(int damage, bool isCritical) {
  if (damage > 0) {
    myHealth->Damage(damage);
  } else if (damage < 0) {
    myHealth->Heal(-damage);
  }
  if (!isCritical) return;
  if (myHealth->IsDead()) {
    OnDieCritical.Raise();
  } else {
    OnReceiveCritical.Raise();
  }
}

void EnemyTarget::OnApplyStatusEffect(StatusEffect effect, int nStacks) {
  if (statusEffectHandler) statusEffectHandler->ApplyStatusEffect(effect, nStacks, true);
}

// Limits a hit to what health can absorb, with healing as negative damage. At 30 of 100 health the
// range is -70 to 30, so a hit of 50 counts as 30 and a heal of -90 as -70.
int EnemyTarget::GetDamageReceived(int damage) const {
  const int current = myHealth->GetHealthAmount();
  return std::clamp(damage, current - myHealth->GetHealthAmountMax(), current);
}

void EnemyTarget::OnHealed(int healAmount) { myHealth->Heal(healAmount); }

bool EnemyTarget::IsDead() const { return myHealth->IsDead(); }

bool EnemyTarget::IsFullHealth() const { return myHealth->IsFullHealth(); }

// The collider's size is unscaled here, so a 2 x 3 box at a scale of 0.5 gives 1 x 1.5. The scale
// was read in `Awake`, and later changes to it do not count.
Vec2 EnemyTarget::GetCenterWidthHeightDimensions() const {
  const Vec2 size = myBoxTargeterCollider ? myBoxTargeterCollider->Size() : Vec2(0);
  const Vec2 dimensions = size * myScale;
  CustomDebug::Log("{}: a body of {} x {}", Owner().Name(), dimensions.x, dimensions.y);
  return dimensions;
}

float EnemyTarget::GetAttackRangeRadius() const {
  return enemyAttack ? enemyAttack->GetAttackRangeRadius() : 0;
}

bool EnemyTarget::HasStatusEffect(StatusEffect effect, StatusEffectSource) const {
  // Taunts are kept by the attack part, so the status handler is not asked about them.
  if (effect == StatusEffect::Taunt) return IsTaunted();
  return statusEffectHandler && statusEffectHandler->HasStatusEffect(effect);
}

bool EnemyTarget::HasMaxStacksStatusEffect(StatusEffect effect) const {
  return statusEffectHandler && statusEffectHandler->HasMaxStacks(effect);
}

StatusEffect EnemyTarget::GetMostIntenseStatusEffect() const {
  return statusEffectHandler ? statusEffectHandler->GetMostIntenseStatusEffect()
                             : StatusEffect::None;
}

bool EnemyTarget::IsTauntableBy(const ITargeter& targeter) const {
  // Bosses and healers cannot be taunted. The kind is read without a check, so the unit needs an
  // `EnemyTypeHolder` with its kind set.
  return IsTargetableBy(targeter) && !enemyType->IsBoss() && !enemyType->IsHealer();
}

bool EnemyTarget::IsTaunted() const { return enemyAttack && enemyAttack->IsTaunted(); }

void EnemyTarget::OnTaunted(Ref<ITargetable> taunter, float time, float distance) {
  if (enemyAttack && enemyAttack->IsEnabled()) enemyAttack->Taunt(taunter, time, distance);
}

bool EnemyTarget::IsInteractable() const {
  const auto hero = Hero();
  if (!hero) return false;
  // A taunted hero may not be sent elsewhere, so only the enemy it is already fighting stays
  // clickable.
  if (hero->IsTaunted() && !hero->IsTargeting(Ref<ITargetable>(const_cast<EnemyTarget*>(this))))
    return false;
  return IsTargetableBy(*hero) && !hero->IsDead();
}

// Highlights the enemy on every call, pressed or not. The result tells whether the button was
// pressed, even if no hero was found to take the target.
bool EnemyTarget::HandlePlayerInteraction() {
  if (highlightOutline) highlightOutline->HighlightObject();
  const auto input = GameInput::Instance;
  const bool pressed = input && input->IsPressingInteract();
  if (pressed) {
    if (const auto hero = Hero()) {
      hero->OverrideTarget(Ref<ITargetable>(this), true);
      CustomDebug::Log("The hero now fights {}", Owner().Name());
    }
  }
  return pressed;
}

}  // namespace keepward
