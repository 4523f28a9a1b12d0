#pragma once

#include "core/combat/ITargetable.h"
#include "core/contracts/IInteractable.h"
#include "engine/scene/Component.h"

namespace keepward {

class BoxCollider;
class EnemyAttack;
class EnemyTypeSO;
class HealthSystem;
class HeroAttack;
class HighlightOutline2;
class StatusEffectHandler;

/// An enemy as everyone else sees it. Defenders may always target it, other enemies only to heal
/// it while it is hurt. Hits and heals go to its hit points, critical hits are told apart for the
/// relics, and the player may click it to make the hero fight it.
class EnemyTarget final : public Component, public ITargetable, public IInteractable {
 public:
  // As a target.
  Vec2 GetLocation() const override;
  Vec2 GetGroundLocation() const override;
  Vec2 GetDamagePopupLocation() const override;
  Vec2 GetClosestColliderPointTo(Vec2 point) const override;
  bool IsTargetableBy(const ITargeter& targeter) const override;
  void OnAttacked(int damage, bool isCritical) override;
  void OnApplyStatusEffect(StatusEffect effect, int nStacks) override;
  int GetDamageReceived(int damage) const override;
  void OnHealed(int healAmount) override;
  bool IsTargeting(Ref<ITargetable>) const override { return false; }
  bool IsDead() const override;
  Vec2 GetCenterWidthHeightDimensions() const override;
  float GetAttackRangeRadius() const override;
  Ref<StatsSystem> GetUnitStats() const override { return myStats; }
  void SwitchUntargetable(bool untargetable) override { isUntargetable = untargetable; }
  StatusEffectSource GetStatusEffectSource(StatusEffect) const override {
    return StatusEffectSource::Enemy;
  }
  bool HasStatusEffect(StatusEffect effect, StatusEffectSource source) const override;
  bool HasMaxStacksStatusEffect(StatusEffect effect) const override;
  StatusEffect GetMostIntenseStatusEffect() const override;
  bool IsTauntableBy(const ITargeter& targeter) const override;
  bool IsTaunted() const override;
  void OnTaunted(Ref<ITargetable> taunter, float time, float distance) override;

  // As something under the pointer.
  bool IsInteractable() const override;
  bool HandlePlayerInteraction() override;
  void HandlePlayerStopInteraction() override {}
  CursorType GetCursorType() const override { return CursorType::Combat; }

  bool IsFullHealth() const;
  Ref<EnemyTypeSO> GetEnemyType() const { return enemyType; }
  bool IsUntargetable() const { return isUntargetable; }

  /// A critical hit killed it.
  Event<> OnDieCritical;
  /// A critical hit left it alive.
  Event<> OnReceiveCritical;

 private:
  void Awake() override;
  void OnEnable() override;
  /// The hero's attacker, looked for again while there is none.
  Ref<HeroAttack> Hero() const;

  mutable Ref<HeroAttack> heroAttack;
  Ref<EnemyTypeSO> enemyType;
  Ref<BoxCollider> myBoxTargeterCollider;
  Vec2 myScale{1};
  Ref<HealthSystem> myHealth;
  Ref<EnemyAttack> enemyAttack;
  Ref<StatusEffectHandler> statusEffectHandler;
  Ref<HighlightOutline2> highlightOutline;
  Ref<StatsSystem> myStats;
  bool isUntargetable = false;
  // "Center", and "Ground" and "DamagePopup" under "CharacterGFX", each perhaps missing.
  Ref<SceneObject> center;
  Ref<SceneObject> ground;
  Ref<SceneObject> damagePopup;
};

}  // namespace keepward
