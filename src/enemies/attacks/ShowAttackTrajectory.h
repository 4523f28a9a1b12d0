#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class EnemyAttack;
class HealthSystem;
class LineRenderer;
class ProjectileSO;
class StatsSystem;

/// Warns of a shot: draws the arc, or fan of arcs, that the unit's projectiles are about to fly,
/// from the start of the attack until a second after the shot.
class ShowAttackTrajectory final : public Component {
 public:
  /// A height of 0 draws straight lines.
  void UpdateProjectileCurve(float height) { _curveHeight = height; }
  void ShowAllLines(bool show);

  /// The points of one arc, from `start` until one lies within 0.01 of `end`.
  static std::vector<Vec2> SampleArc(Vec2 start, Vec2 end, float curveHeight, float speed,
                                     float timeStep);
  const std::vector<Ref<LineRenderer>>& GetLines() const { return lineRenderers; }

 private:
  /// Past this many points an arc is cut short: it cannot reach its end.
  static constexpr int kMaxArcPoints = 2000;

  void Awake() override;
  void Start() override;
  void HandleAttackTriggered();
  void HandleAttackHit();
  void HideAllLines() { ShowAllLines(false); }
  void DrawFan(Vec2 start, Vec2 end, float speed);
  Routine DeactivateAfterDelay();

  Template lineRendererTemplate;
  int resolution = 30;
  float simulationTimeStep = 0.01f;
  int nShoots = 3;
  /// Degrees.
  float auxShootAngle = 10;
  bool shouldUseMaxRange = false;

  float _curveHeight = 0;
  Ref<ProjectileSO> _projectile;
  Ref<EnemyAttack> _enemyAttack;
  Ref<StatsSystem> _stats;
  Ref<HealthSystem> _health;
  std::vector<Ref<LineRenderer>> lineRenderers;
  RoutineHandle deactivateRoutine;

  DESIGNER_FIELDS(ShowAttackTrajectory, lineRendererTemplate, resolution, simulationTimeStep,
                  nShoots, auxShootAngle, shouldUseMaxRange)
};

}  // namespace keepward
