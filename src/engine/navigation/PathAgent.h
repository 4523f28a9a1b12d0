#pragma once

#include <vector>

#include "engine/navigation/PathFollower.h"
#include "engine/scene/Component.h"

namespace keepward {

class PathSearch;

/// Walks its object to a destination over the active `PathGraph`, or straight there without one,
/// and steps round other agents on the way. Anyone may move the object meanwhile.
class PathAgent : public Component {
 public:
  void SetMaxSpeed(float value) { maxSpeed = value; }
  float Radius() const { return radius; }
  /// A steady pull that drags the agent over walkable ground, even while it is stopped. It is an
  /// acceleration, held in check by `drag`.
  Vec2 Gravity() const { return gravity; }
  void SetGravity(Vec2 value) { gravity = value; }
  /// See `TravelRules`.
  void SetTravelRules(std::vector<int> tags, std::vector<float> costs);

  Vec2 Destination() const { return destination; }
  /// Takes effect with the next `SearchPath`.
  void SetDestination(Vec2 value) { destination = value; }
  /// Asks for a path to the destination. It usually comes within the frame; until it does, the
  /// agent keeps to its old one.
  void SearchPath();
  /// Gives up the path, and the request for one.
  void CancelPath();
  /// A stopped agent keeps its path but does not walk, and is not pushed aside.
  void SetStopped(bool value) { stopped = value; }
  /// Its walking and drifting. The jostling of a crowd is left out, or whatever faces the way it
  /// goes would flicker.
  Vec2 Velocity() const { return Stride() + drift; }

  /// The point that walks the path and has to reach its end.
  virtual Vec2 GetFeetPosition() const { return Position(); }

 protected:
  /// Once for each path, at its end: the destination, or as near as the agent can get.
  virtual void OnTargetReached() {}

  void OnEnable() override;
  void OnDisable() override;
  void CheckContent() const override;

 private:
  friend class Navigator;

  /// Plans anew if it is under way.
  void Replan();
  void Plan(PathSearch& search, const NodeGrid& grid);
  void NoticeOutsideMove();
  void Move(const NodeGrid& grid, Vec2 pressure, float deltaTime);
  bool Walk(Vec2& feet, const Terrain& terrain, Vec2 pressure, float deltaTime);
  void Drift(Vec2& feet, const Terrain& terrain, Vec2 pressure, float deltaTime);
  bool IsWalking() const { return !stopped && follower.HasPath(); }
  Vec2 Stride() const { return IsWalking() ? follower.Stride() : Vec2(0); }
  bool IsPulled() const { return gravity != Vec2(0) || drift != Vec2(0); }

  float maxSpeed = 1;
  float radius = 0.15f;
  float turnTime = 0.06f;
  float slowdownDistance = 0;
  float endReachedDistance = 0.05f;
  float drag = 8;
  bool avoidsOthers = true;
  std::vector<int> walkableTags;
  std::vector<float> tagCosts;

  TravelRules rules;
  PathFollower follower;
  Vec2 destination{0};
  Vec2 goal{0};  // The destination as of the last `SearchPath`.
  Vec2 gravity{0};
  Vec2 drift{0};         // The velocity that gravity has built up.
  Vec2 lastPosition{0};  // Where it last left its object.
  float timeSincePlan = 0;
  bool stopped = false;
  bool wantsPath = false;
  bool queued = false;
  bool enlisted = false;

  DESIGNER_FIELDS(PathAgent, maxSpeed, radius, turnTime, slowdownDistance, endReachedDistance, drag,
                  avoidsOthers, walkableTags, tagCosts)
};

}  // namespace keepward
