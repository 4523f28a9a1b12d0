#pragma once

#include "abilities/skills/SkillStrategies.h"

namespace keepward {

// The filters of a cast's targets. Each keeps the order of its input and, like it, tests anew
// each time the targets are read.

/// The units that the caster may target, as each unit's target surface decides: friend or foe,
/// healers and the wounded, the untargetable. Anything without a target surface is dropped.
class IsTargetableFilter final : public FilterStrategy {
 public:
  TargetSequence Filter(const SkillData& data, TargetSequence objectsToFilter) override;
};

/// The objects with that tag.
class TagFilter final : public FilterStrategy {
 public:
  TargetSequence Filter(const SkillData& data, TargetSequence objectsToFilter) override;

  std::string tagToFilter;

  DESIGNER_FIELDS(TagFilter, tagToFilter)
};

}  // namespace keepward
