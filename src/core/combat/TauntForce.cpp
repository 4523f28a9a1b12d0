/*
 * Drags a taunted unit towards its attacker's current target in each fixed step. The taunt event
 * stores that target, and the untaunt event or the unit's death clears it again.
 */
#include "core/combat/TauntForce.h"

#include "core/health/HealthSystem.h"
#include "core/movement/Mover.h"
#include "core/stats/StatsSystem.h"

namespace keepward {

void TauntForce::Awake() {
  attacker = GetComponent<AutoAttacker>();
  myTarget = GetComponent<ITargetable>();
  mover = GetComponent<Mover>();
  stats = GetComponent<StatsSystem>();
  if (attacker) {
    attacker->OnTaunted.Subscribe(this, &TauntForce::BeginPull);
    attacker->OnUnTaunted.Subscribe(this, &TauntForce::EndPull);
  }
  if (const auto health = GetComponent<HealthSystem>())
    health->OnDied.Subscribe(this, &TauntForce::EndPull);
}

void TauntForce::FixedUpdate() {
  if (!_isTaunted || !_tauntSource || myTarget->IsDead()) return;
  const Vec2 way = _tauntSource->GetGroundLocation() - myTarget->GetGroundLocation();
  // With both factors at their default of 5, a movement speed of 2 gives 5 + 2 * 5 = 15.
  const float force = _tauntForce + stats->GetStat(Stat::MovementSpeed) * _msForce;
  mover->AddGravityForce(Normalized(way), force);
}

void TauntForce::BeginPull() {
  _isTaunted = true;
  _tauntSource = attacker->GetTarget();
  _isApplyingForce = true;
}

void TauntForce::EndPull() {
  _isTaunted = false;
  _tauntSource = nullptr;
  // Untaunting and death both end here, so the exchange sends the zero force only once for each
  // pull.
  if (std::exchange(_isApplyingForce, false)) mover->AddGravityForce(Vec2(0), 0);
}

}  // namespace keepward
