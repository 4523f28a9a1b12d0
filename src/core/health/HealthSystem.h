#pragma once

#include "core/contracts/ISaveableId.h"
#include "engine/scene/Component.h"

namespace keepward {

class StatsSystem;

/// The hit points of a unit or of the castle. The maximum follows the HP stat. Amounts arrive here
/// final, with armour and resistances already applied.
class HealthSystem final : public Component, public ISaveableId {
 public:
  void Damage(int damageAmount);
  void Heal(int amount);
  void HealFull() { Heal(healthAmountMax); }
  /// Full health without any event, for a unit that comes out of its pool.
  void Revive() { healthAmount = healthAmountMax; }
  /// Raises `OnRevived`, then heals by that share of the maximum.
  void Revive(float healHPPct);
  /// Takes the unit out of the fight without a death, as when an enemy reaches the castle.
  void ManualKill();
  /// A death without a blow, as when a summon's time is up.
  void KillRaise();
  /// Keeps the share of health, rounded down, but never takes a living unit's last point.
  void SetHealthAmountMax(int newHealthAmountMax);

  bool IsDead() const { return healthAmount == 0; }
  bool IsFullHealth() const { return healthAmount == healthAmountMax; }
  int GetHealthAmount() const { return healthAmount; }
  int GetHealthAmountMax() const { return healthAmountMax; }
  /// 1 when the maximum is 0.
  float GetHealthAmountNormalized() const;

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

  Event<> OnDamaged;
  Event<> OnHealed;
  Event<> OnDied;
  Event<> OnRevived;
  Event<> OnManualKilled;
  Event<> OnHealthAmountMaxChanged;

 private:
  void Awake() override;
  void FollowHPStat();
  void ChangeHealth(int change);

  // Until the first maximum arrives these make the unit alive and its share of health 1.
  int healthAmount = -1;
  int healthAmountMax = -1;
  Ref<StatsSystem> stats;
};

}  // namespace keepward
