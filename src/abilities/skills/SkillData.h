#pragma once

#include "core/types/SkillStat.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

class SkillSO;

/// The record of one cast of a skill, handed to its targeting, its filters and its effects.
/// TODO: the skill modifiers, cancelling, aiming, and the routines of the effects.
class SkillData {
 public:
  explicit SkillData(Ref<SceneObject> user) : user(std::move(user)) {}

  float GetSkillStat(SkillStat stat) const {
    const auto found = stats.find(stat);
    return found == stats.end() ? 0 : found->second;
  }
  void SetUpSkillStat(SkillStat stat, float value) { stats[stat] = value; }

  Ref<SkillSO> GetSkill() const { return skill; }
  void SetSkill(Ref<SkillSO> value) { skill = value; }
  Ref<SceneObject> GetUser() const { return user; }
  const std::vector<Ref<SceneObject>>& GetTargets() const { return targets; }
  void SetTargets(std::vector<Ref<SceneObject>> value) { targets = std::move(value); }
  Vec2 GetTargetedPoint() const { return targetedPoint; }
  void SetTargetedPoint(Vec2 value) { targetedPoint = value; }
  bool CanCastDead() const { return canCastDead; }
  void SetCancastDead(bool value) { canCastDead = value; }

 private:
  Ref<SkillSO> skill;
  Ref<SceneObject> user;
  Vec2 targetedPoint{0};
  std::vector<Ref<SceneObject>> targets;
  bool canCastDead = false;
  OrderedMap<SkillStat, float> stats;
};

}  // namespace keepward
