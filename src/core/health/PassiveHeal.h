#pragma once

#include "core/health/HealthSystem.h"

namespace keepward {

/// Heals a unit in ticks. The hero and its summons take the numbers from their stats, and wait
/// until they have been out of the fight for a while; any other unit heals by the designer's
/// amount, whatever happens to it.
class PassiveHeal final : public Component, public ISaveableId {
 public:
  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

 private:
  void Awake() override;
  void FixedUpdate() override;

  void ReadStats();
  void HandleDamaged();
  void HandleRevived();
  void RestartWait();
  void RefreshFullHealth() { isFullHealth = health->IsFullHealth(); }

  float healCooldown = 2;
  float timeToStartHeal = 0;
  int healAmount = 0;

  /// `healAmount` after heal resistance.
  int _healAmount = 0;
  float timeLeftToHeal = 0;
  bool isFullHealth = true;
  bool canHeal = true;
  /// Whether fighting leaves the wait alone.
  bool alwaysOn = true;
  bool followsStats = false;
  Ref<HealthSystem> health;
  Ref<StatsSystem> stats;

  DESIGNER_FIELDS(PassiveHeal, healCooldown, timeToStartHeal, healAmount)
};

}  // namespace keepward
