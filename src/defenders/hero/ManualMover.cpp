/*
 * Reads the movement input in every frame and shifts the hero directly, remembering in isMoving
 * whether he was already being steered. The speed comes only through the stats' change event,
 * subscribed to in Awake. While he is dead he neither moves nor raises OnManualMove.
 */
#include "defenders/hero/ManualMover.h"

#include "core/health/HealthSystem.h"
#include "core/movement/ActionScheduler.h"
#include "core/movement/Mover.h"
#include "core/stats/StatsSystem.h"
#include "defenders/hero/HeroAttack.h"
#include "input/GameInput.h"

namespace keepward {

void ManualMover::Awake() {
  actionScheduler = GetComponent<ActionScheduler>();
  stats = GetComponent<StatsSystem>();
  stats->OnStatChanged.Subscribe(this, &ManualMover::ReadSpeed);
  healthSystem = GetComponentInChildren<HealthSystem>();
  heroAttack = GetComponentInChildren<HeroAttack>();
  _mover = GetComponent<Mover>();
  isMoving = false;
}

void ManualMover::ReadSpeed() { speed = std::max(stats->GetStat(Stat::MovementSpeed), 0.f); }

void ManualMover::Move() {
  const Vec2 input =
      GameInput::Instance ? GameInput::Instance->GetManualMovementNormalized() : Vec2(0);
  if (healthSystem && healthSystem->IsDead()) return;
  const Vec2 direction = Normalized(input);
  // The flag still holds the state of the frame before, so the frame in which the input falls to
  // zero raises the event once more before the flag is cleared.
  if (isMoving) {
    OnManualMove.Raise({direction});
    if (input == Vec2(0)) {
      isMoving = false;
      if (_mover) _mover->StopMoving();
    }
  }
  if (input == Vec2(0)) {
    isMoving = false;
    return;
  }
  if (heroAttack) heroAttack->SetCanChangeTarget(true);
  Owner().SetPosition(Position() + direction * speed * Time::Delta());
  isMoving = true;
  if (_mover) _mover->StopMoving();
}

}  // namespace keepward
