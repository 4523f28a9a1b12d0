/*
 * Previews a ranged unit's shot by simulating its flight in advance and writing the resulting
 * points to line renderers. Awake reads the enemy type and finds the sibling components, and Start
 * then listens to EnemyAttack and creates the lines, so Awake has to come first. An attack trigger
 * shows and fills the lines, a hit starts the delayed hiding, and the unit's death hides them at
 * once.
 */
#include "enemies/attacks/ShowAttackTrajectory.h"

#include "core/data/ProjectileSO.h"
#include "core/health/HealthSystem.h"
#include "core/projectiles/ProjectileMovement.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyTypeHolder.h"
#include "enemies/attacks/MultiShootEnemyAttack.h"
#include "engine/graphics/LineRenderer.h"

namespace keepward {

void ShowAttackTrajectory::Awake() {
  const auto type = GetComponent<EnemyTypeHolder>()->enemyType;
  _curveHeight = type->CurveHeight;
  _projectile = type->projectile;
  // A unit without a projectile has no arc to show. Leaving here keeps _enemyAttack, _stats and
  // _health unset, so code that uses them must not run for such a unit.
  if (!_projectile) {
    SetEnabled(false);
    return;
  }
  _enemyAttack = GetComponent<EnemyAttack>();
  _stats = GetComponent<StatsSystem>();
  _health = GetComponent<HealthSystem>();
  _health->OnDied.Subscribe(this, &ShowAttackTrajectory::HideAllLines);
  _health->OnManualKilled.Subscribe(this, &ShowAttackTrajectory::HideAllLines);
}

void ShowAttackTrajectory::Start() {
  _enemyAttack->OnAttackTriggered.Subscribe(this, &ShowAttackTrajectory::HandleAttackTriggered);
  _enemyAttack->OnAttackHit.Subscribe(this, &ShowAttackTrajectory::HandleAttackHit);
  for (int i = 0; i < nShoots; ++i) {
    const auto line = Instantiate(lineRendererTemplate, GetObject());
    lineRenderers.push_back(line->GetComponentInChildren<LineRenderer>(Inactive::Include));
  }
  ShowAllLines(false);
}

void ShowAttackTrajectory::ShowAllLines(bool show) {
  for (const auto& line : lineRenderers) {
    if (line) line->SetEnabled(show);
  }
}

void ShowAttackTrajectory::HandleAttackTriggered() {
  if (_health->IsDead()) return;
  // A hide still pending from the previous shot would otherwise switch off the arcs of this new
  // attack.
  deactivateRoutine.Stop();
  ShowAllLines(true);
  DrawFan(_enemyAttack->GetProjectileSpawnPositon(), _enemyAttack->GetAttackTargetPosition(),
          _projectile->moveSpeed);
}

void ShowAttackTrajectory::HandleAttackHit() {
  // Restarts the one-second wait, so that several hits in a row leave one pending hide, counted
  // from the last of them.
  deactivateRoutine.Stop();
  deactivateRoutine = StartRoutine(DeactivateAfterDelay());
}

Routine ShowAttackTrajectory::DeactivateAfterDelay() {
  co_await Seconds(1);
  ShowAllLines(false);
}

void ShowAttackTrajectory::DrawFan(Vec2 start, Vec2 end, float speed) {
  const float range = _stats->GetStat(Stat::AttackRangeRadius);
  CustomDebug::Log("{}: arcs of {} reach {}", Owner().Name(), nShoots, range);
  const auto ends = MultiShootEnemyAttack::FanAimPoints(start, end, range, nShoots, auxShootAngle);
  // Index of the central arc: 1 for three shots, 0 for a single one. With an even count it is the
  // lower of the two middle ones, so 1 for four.
  const int middle = (nShoots - 1) / 2;
  for (int i = 0; i < nShoots && i < static_cast<int>(lineRenderers.size()); ++i) {
    // The central arc ends at the actual target unless shouldUseMaxRange is set; the side arcs
    // take their ends from the fan.
    const Vec2 arcEnd = i == middle && !shouldUseMaxRange ? end : ends[i];
    if (lineRenderers[i]) {
      lineRenderers[i]->points = SampleArc(start, arcEnd, _curveHeight, speed, simulationTimeStep);
    }
  }
}

std::vector<Vec2> ShowAttackTrajectory::SampleArc(Vec2 start, Vec2 end, float curveHeight,
                                                  float speed, float timeStep) {
  ParabolicMovement arc(curveHeight);
  std::vector<Vec2> points{start};
  Vec2 position = start;
  Vec2 lastTarget = end;
  // The cap ends the loop when a step never lands within 0.01 of the end. It counts the start
  // point, so at a time step of 0.01 it allows 1999 steps, about 20 simulated seconds. If start
  // already lies that close to end, the result is the start point alone.
  while (Distance(position, end) > 0.01f && static_cast<int>(points.size()) < kMaxArcPoints) {
    position = arc.CalculateNextPosition(position, nullptr, speed, timeStep, lastTarget, false);
    points.push_back(position);
  }
  return points;
}

}  // namespace keepward
