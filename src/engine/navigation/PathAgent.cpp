#include "engine/navigation/PathAgent.h"

#include "engine/navigation/Navigator.h"
#include "engine/navigation/PathSearch.h"
#include "engine/platform/Failure.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

// An agent that finds its way barred asks for a new one no more often than this.
constexpr float kReplanInterval = 0.25f;
// Put down further away than this, an agent no longer trusts its path.
constexpr float kJump = 0.25f;
constexpr float kStandstill = 0.01f;

}  // namespace

void PathAgent::OnEnable() {
  rules = TravelRules(walkableTags, tagCosts);
  lastPosition = Position();
  World::Get<Navigator>().Enlist(*this);
  if (wantsPath) Replan();
}

void PathAgent::OnDisable() {
  wantsPath |= follower.HasPath();
  follower.Stop();
  drift = Vec2(0);
}

void PathAgent::CheckContent() const {
  for (int tag : walkableTags) {
    if (tag < 0 || tag >= TravelRules::kTagCount) throw Failure("walkableTags run from 0 to 31");
  }
  if (drag <= 0) throw Failure("drag must be above 0");
}

void PathAgent::SetTravelRules(std::vector<int> tags, std::vector<float> costs) {
  walkableTags = std::move(tags);
  tagCosts = std::move(costs);
  rules = TravelRules(walkableTags, tagCosts);
  Replan();
}

void PathAgent::SearchPath() {
  goal = destination;
  wantsPath = true;
  Replan();
}

void PathAgent::CancelPath() {
  wantsPath = false;
  follower.Stop();
}

void PathAgent::Replan() {
  wantsPath |= follower.HasPath();
  if (wantsPath && IsActiveAndEnabled()) World::Get<Navigator>().RequestPath(*this);
}

void PathAgent::Plan(PathSearch& search, const NodeGrid& grid) {
  const Vec2 feet = GetFeetPosition();
  follower.Follow(search.Find(grid, rules, feet, goal), feet, {grid, rules});
  wantsPath = false;
  timeSincePlan = 0;
}

void PathAgent::NoticeOutsideMove() {
  const Vec2 moved = Position() - std::exchange(lastPosition, Position());
  if (SquaredLength(moved) <= kJump * kJump) return;
  Replan();
  follower.Stop();
}

void PathAgent::Move(const NodeGrid& grid, Vec2 pressure, float deltaTime) {
  const Terrain terrain{grid, rules};
  const Vec2 start = GetFeetPosition();
  Vec2 feet = start;
  const bool arrived = IsWalking() && Walk(feet, terrain, pressure, deltaTime);
  if (IsPulled()) Drift(feet, terrain, pressure, deltaTime);

  lastPosition = Position() + (feet - start);
  Owner().SetPosition(lastPosition);
  if (arrived) {
    CancelPath();
    OnTargetReached();
  }
}

bool PathAgent::Walk(Vec2& feet, const Terrain& terrain, Vec2 pressure, float deltaTime) {
  const PathFollower::Gait gait{maxSpeed, turnTime, slowdownDistance, endReachedDistance};
  const auto outcome = follower.Step(feet, gait, pressure, deltaTime, terrain);
  timeSincePlan += deltaTime;
  if (outcome == PathFollower::Outcome::Blocked && timeSincePlan >= kReplanInterval) Replan();
  // The end of a path that is about to be replaced is no arrival.
  return outcome == PathFollower::Outcome::Arrived && !wantsPath;
}

void PathAgent::Drift(Vec2& feet, const Terrain& terrain, Vec2 pressure, float deltaTime) {
  // The crowd pushes back harder than the pull, so those pulled to one spot gather round it.
  const Vec2 pull = gravity + pressure * (2 * Length(gravity));
  drift = Lerp(drift, pull / drag, 1 - std::exp(-drag * deltaTime));
  if (gravity == Vec2(0) && Length(drift) < kStandstill) drift = Vec2(0);
  const bool onAllowedGround = terrain.CostAt(feet) != TravelRules::kForbidden;
  const float limit = onAllowedGround ? TravelRules::kAnyAllowed : TravelRules::kForbidden;
  feet = terrain.Slide(feet, drift * deltaTime, limit);
}

}  // namespace keepward
