/*
 * Holds the current and maximum health and raises an event after each kind of change. Damage and
 * Heal go through ChangeHealth, which keeps the amount between 0 and the maximum; the kill methods
 * set 0 directly. When stats are present, a changed HP stat resizes the maximum.
 */
#include "core/health/HealthSystem.h"

#include "core/stats/StatsSystem.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

/// A developer's aid: T wounds everything that has hit points.
class HurtKey final : public System {
 public:
  HurtKey() : System({Phase::Update}) {}

 private:
  static constexpr int kDamage = 5;

  void Run(Phase) override {
    if (!World::Get<Devices>().WasKeyPressed(Key::T)) return;
    for (const auto& health : FindAllOfType<HealthSystem>()) health->Damage(kDamage);
  }
};

}  // namespace

void HealthSystem::Awake() {
  if (World::IsEditor()) World::Get<HurtKey>();
  stats = GetComponent<StatsSystem>();
  if (stats) stats->OnStatChanged.Subscribe(this, &HealthSystem::FollowHPStat);
}

void HealthSystem::FollowHPStat() {
  const int newMax = static_cast<int>(stats->GetStat(Stat::HP));
  if (newMax != healthAmountMax) SetHealthAmountMax(newMax);
}

void HealthSystem::ChangeHealth(int change) {
  // Added in 64 bits, because a large change could overflow an int before it is clamped.
  const int64_t changed = int64_t{healthAmount} + change;
  // With a maximum of 100, 3 - 5 becomes 0 and 95 + 10 becomes 100.
  healthAmount = static_cast<int>(changed < 0 ? 0 : std::min<int64_t>(changed, healthAmountMax));
}

void HealthSystem::Damage(int damageAmount) {
  // A dead unit takes no more damage, so further blows raise no second OnDied.
  if (damageAmount <= 0 || IsDead()) return;
  ChangeHealth(-damageAmount);
  OnDamaged.Raise();
  // Tested only now, because a listener may have healed the unit.
  if (IsDead()) OnDied.Raise();
}

void HealthSystem::Heal(int amount) {
  if (IsFullHealth()) return;
  ChangeHealth(amount);
  OnHealed.Raise();
}

void HealthSystem::Revive(float healHPPct) {
  // Listeners run before the healing, so they still see the old amount; OnHealed follows with the
  // new one.
  OnRevived.Raise();
  Heal(static_cast<int>(healthAmountMax * healHPPct));
}

void HealthSystem::ManualKill() {
  healthAmount = 0;
  OnManualKilled.Raise();
}

void HealthSystem::KillRaise() {
  healthAmount = 0;
  OnDied.Raise();
}

void HealthSystem::SetHealthAmountMax(int newHealthAmountMax) {
  // Must be read before the amount is rewritten, as IsDead looks at that amount.
  const bool staysAlive = !IsDead() && newHealthAmountMax >= 1;
  // The share needs the old maximum, so that is replaced only afterwards. From 100 to 40, 50
  // points become 20, while 1 point would round down to 0 and is lifted to 1.
  healthAmount = static_cast<int>(GetHealthAmountNormalized() * newHealthAmountMax);
  if (staysAlive) healthAmount = std::max(healthAmount, 1);
  healthAmountMax = newHealthAmountMax;
  OnHealthAmountMaxChanged.Raise();
}

float HealthSystem::GetHealthAmountNormalized() const {
  return healthAmountMax == 0 ? 1 : static_cast<float>(healthAmount) / healthAmountMax;
}

void HealthSystem::SaveState(const std::string& id) {
  SaveStore::Save(id + "_healthAmount", healthAmount);
  SaveStore::Save(id + "_healthAmountMax", healthAmountMax);
}

void HealthSystem::LoadState(const std::string& id) {
  healthAmount = SaveStore::Load(id + "_healthAmount", healthAmount);
  healthAmountMax = SaveStore::Load(id + "_healthAmountMax", healthAmountMax);
  // Raised once both values are in place, so that listeners read a matching pair.
  OnHealthAmountMaxChanged.Raise();
}

}  // namespace keepward
