/*
 * Counts a timer down in FixedUpdate and heals on each expiry, while health events decide whether
 * it runs at all. Death clears `canHeal`; a revival, or a wound that leaves the unit alive, sets
 * it again. ReadStats alone fills `_healAmount`, so that stays 0 until OnStatChanged first fires.
 */
#include "core/health/PassiveHeal.h"

#include "core/combat/UtilsCombat.h"
#include "core/stats/StatsSystem.h"
#include "defenders/hero/HeroAttack.h"
#include "engine/storage/SaveStore.h"

namespace keepward {

void PassiveHeal::Awake() {
  health = GetComponent<HealthSystem>();
  health->OnDamaged.Subscribe(this, &PassiveHeal::HandleDamaged);
  health->OnHealed.Subscribe(this, &PassiveHeal::RefreshFullHealth);
  health->OnHealthAmountMaxChanged.Subscribe(this, &PassiveHeal::RefreshFullHealth);
  health->OnDied.Subscribe(this, [this] { canHeal = false; });
  health->OnRevived.Subscribe(this, &PassiveHeal::HandleRevived);
  timeLeftToHeal = timeToStartHeal;
  RefreshFullHealth();

  stats = GetComponent<StatsSystem>();
  stats->OnStatChanged.Subscribe(this, &PassiveHeal::ReadStats);
  if (const auto heroAttack = GetComponent<HeroAttack>()) {
    heroAttack->OnAttack.Subscribe(this, &PassiveHeal::RestartWait);
    followsStats = true;
    alwaysOn = false;
  }
}

void PassiveHeal::FixedUpdate() {
  // The timer stands still at full health or after death, so no wait runs off in the meantime.
  if (isFullHealth || !canHeal) return;
  timeLeftToHeal -= Time::Delta();
  if (timeLeftToHeal > 0) return;
  health->Heal(_healAmount);
  // Later ticks use the cooldown, not the opening wait: with a wait of 5 and a cooldown of 2,
  // heals come after 5, 7 and 9 seconds.
  timeLeftToHeal = healCooldown;
}

void PassiveHeal::ReadStats() {
  if (followsStats) {
    // The cast drops the fraction: 1.3 per second over a cooldown of 2 gives 2.6, so 2 a tick.
    healAmount = static_cast<int>(stats->GetStat(Stat::HealthRegenPerSec) * healCooldown);
    timeToStartHeal = stats->GetStat(Stat::TimeToStartHealing);
    if (timeToStartHeal <= 0) {
      // With no wait to restart, blows and attacks must not push the next tick back, so
      // RestartWait becomes a no-op.
      alwaysOn = true;
      timeToStartHeal = healCooldown;
    }
  }
  const bool resists = followsStats || stats->GetStat(Stat::HealResistance) > 0;
  _healAmount = resists ? UtilsCombat::CalculateSelfHealAmount(*stats, healAmount) : healAmount;
}

void PassiveHeal::HandleDamaged() {
  // A summon comes back from its pool without `OnRevived`; a wound shows that it lives again.
  if (!health->IsDead()) canHeal = true;
  RestartWait();
  RefreshFullHealth();
}

void PassiveHeal::HandleRevived() {
  canHeal = true;
  timeLeftToHeal = timeToStartHeal;
  RefreshFullHealth();
}

void PassiveHeal::RestartWait() {
  if (!alwaysOn) timeLeftToHeal = timeToStartHeal;
}

void PassiveHeal::SaveState(const std::string& id) {
  SaveStore::Save(id + "_timeLeftToHeal", timeLeftToHeal);
  SaveStore::Save(id + "_isFullHealth", isFullHealth);
  SaveStore::Save(id + "_canHeal", canHeal);
}

void PassiveHeal::LoadState(const std::string& id) {
  // Without a saved value the unit starts with a whole wait, at full health and able to heal.
  timeLeftToHeal = SaveStore::Load(id + "_timeLeftToHeal", timeToStartHeal);
  isFullHealth = SaveStore::Load(id + "_isFullHealth", true);
  canHeal = SaveStore::Load(id + "_canHeal", true);
}

}  // namespace keepward
