#pragma once

#include "core/combat/ITargetable.h"
#include "engine/scene/Component.h"

namespace keepward {

class BoxCollider;
class CapsuleCollider;
class HealthSystem;
class HeroAttack;
class StatusEffectHandler;

/// The hero, or a summon, as everything that attacks, heals, taunts or afflicts it sees it. Enemies
/// may target it unless they heal; on its own side only healers may, and only while it is hurt.
/// Its points are the children "Center" (if any), "CharacterGFX/Ground" and
/// "CharacterGFX/DamagePopup".
class HeroTarget final : public Component, public ITargetable {
 public:
  /// "Center" as it would be with the unit unrotated, or the unit's own position.
  Vec2 GetLocation() const override;
  Vec2 GetGroundLocation() const override;
  Vec2 GetDamagePopupLocation() const override;
  Vec2 GetClosestColliderPointTo(Vec2 point) const override;
  bool IsTargetableBy(const ITargeter& targeter) const override;
  void OnAttacked(int damage, bool isCritical) override;
  void OnApplyStatusEffect(StatusEffect effect, int nStacks) override;
  int GetDamageReceived(int damage) const override;
  void OnHealed(int healAmount) override;
  bool IsTargeting(Ref<ITargetable> other) const override;
  bool IsDead() const override;
  /// Half the box's width and the capsule's height, at the scale the unit started with.
  Vec2 GetCenterWidthHeightDimensions() const override;
  float GetAttackRangeRadius() const override;
  Ref<StatsSystem> GetUnitStats() const override { return heroStats; }
  void SwitchUntargetable(bool untargetable) override { isUntargetable = untargetable; }
  StatusEffectSource GetStatusEffectSource(StatusEffect effect) const override;
  bool HasStatusEffect(StatusEffect effect, StatusEffectSource source) const override;
  bool HasMaxStacksStatusEffect(StatusEffect effect) const override;
  StatusEffect GetMostIntenseStatusEffect() const override;
  bool IsTauntableBy(const ITargeter& targeter) const override { return IsTargetableBy(targeter); }
  bool IsTaunted() const override;
  void OnTaunted(Ref<ITargetable> taunter, float time, float distance) override;

  bool IsFullHealth() const;
  bool IsSummon() const;

 private:
  void Awake() override;
  void Start() override;
  void CheckContent() const override;

  Ref<HeroAttack> heroAttack;
  Ref<BoxCollider> myBoxTargeterCollider;
  Ref<CapsuleCollider> myCapsuleWalkerCollider;
  Vec2 myScale{1};
  Ref<HealthSystem> myHealth;
  Ref<StatsSystem> heroStats;
  Ref<StatusEffectHandler> statusEffectHandler;
  bool isUntargetable = false;
  Ref<SceneObject> center;
  Ref<SceneObject> ground;
  Ref<SceneObject> damagePopup;
};

}  // namespace keepward
