#pragma once

#include <functional>
#include <memory>

#include "abilities/skills/SkillData.h"
#include "engine/content/Definition.h"

namespace keepward {

/// How a cast finds its point and its targets. It calls `finished` exactly once, at once or later.
/// TODO: the kinds of targeting.
class TargetingStrategy : public Definition {
 public:
  virtual void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) = 0;
};

/// Which of the targets a cast keeps, in their order.
/// TODO: the kinds of filter.
class FilterStrategy : public Definition {
 public:
  virtual std::vector<Ref<SceneObject>> Filter(const SkillData& data,
                                               std::vector<Ref<SceneObject>> objectsToFilter) = 0;
};

/// What a cast does to its targets and point. It calls `finished` once when done.
/// TODO: the kinds of effect.
class EffectStrategy : public Definition {
 public:
  virtual void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) = 0;
};

}  // namespace keepward
