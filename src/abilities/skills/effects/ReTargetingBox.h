#pragma once

#include "abilities/skills/SkillStrategies.h"

namespace keepward {

class Collider;
class ITargetable;
class ITargeter;

/// Makes the cast's targets, for the effects after it, the units in a box laid from the caster's
/// feet toward the targeted point: `Size` long and `aoeWidth` wide, with a second one behind the
/// caster when the skill has `DuplicateBehindEffect`. The box is searched anew each time the
/// targets are read. Reports at once.
class ReTargetingBox final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  TargetSequence GetTargetsInBox(const SkillData& data) const;
  static Vec2 GetOriginPosition(const SkillData& data);
  /// In front first, then those behind that were not in front, each box in the engine's order.
  std::vector<Ref<Collider>> GetAllCollidersInTargetArea(Vec2 origin, Vec2 targetPoint, float range,
                                                         bool duplicate) const;
  bool IsValidTarget(const ITargeter* targeter, const Ref<ITargetable>& target) const;

 private:
  float aoeWidth = 1;
  /// Everyone in the box counts, not only those the caster may target.
  bool friendlyFire = false;

  DESIGNER_FIELDS(ReTargetingBox, aoeWidth, friendlyFire)
};

}  // namespace keepward
