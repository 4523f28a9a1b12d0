#pragma once

#include "abilities/skills/SkillStrategies.h"
#include "core/types/HitPosition.h"
#include "engine/scene/Layer.h"

namespace keepward {

// The targetings that need no aiming: each sets the record's point and targets and reports in the
// same frame. Area targets are found anew each time the effects read them, around the points
// fixed here.

/// A box in front of the caster, towards the cursor, `Size` long; with the skill's
/// `DuplicateBehindEffect`, its mirror image behind him too. A unit in both is listed twice.
class BoxColliderTargeting final : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  /// Across the aim.
  float aoeWidth = 1;
  // Of the cast in progress; the query reads them when the targets are read.
  float aoeLength = 0;
  bool duplicateBehindEffect = false;

  DESIGNER_FIELDS(BoxColliderTargeting, aoeWidth)
};

/// The nearest unit that the caster may target within `Range` of his feet, and every unit within
/// `Size` of that one's feet, nearest first. With none in reach the cast is cancelled, aimed at the
/// caster's feet.
class ClosestTargetInRange final : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  float areaOfEffectRadius = 0;
  float range = 0;
};

/// A point one `groundOffset` from the caster's feet towards the cursor, and the units of
/// `layerMask` that stand within the cast's `Size` of it.
class DirectionalTargeting final : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  LayerMask layerMask;
  float groundOffset = 1;

  DESIGNER_FIELDS(DirectionalTargeting, layerMask, groundOffset)
};

/// A random point of ground within `Range` of the caster's feet, and no targets.
class RandomPosCircle final : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  float range = 0;
};

/// The caster, aimed at a point of his body.
class SelfHiPositionTargeting final : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  HitPosition effectPosition = HitPosition::Center;

  DESIGNER_FIELDS(SelfHiPositionTargeting, effectPosition)
};

/// The caster, aimed at his position.
class SelfTargeting final : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override;
};

}  // namespace keepward
