#pragma once

#include <functional>
#include <memory>

#include "abilities/skills/SkillData.h"
#include "engine/content/Definition.h"

namespace keepward {

// The three parts of a skill. Each is shared by every unit that casts the skill: what belongs to
// one cast lives in its record, or in the routine that a part runs for it.

/// How a cast finds its point and its targets: it sets them on the record, or cancels the record,
/// and then calls `finished` exactly once, at once or in a later frame (while the player aims).
class TargetingStrategy : public Definition {
 public:
  virtual void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) = 0;
};

/// Which of the targets a cast keeps, in their order. The result is deferred like its input: the
/// test runs each time the targets are enumerated.
class FilterStrategy : public Definition {
 public:
  virtual TargetSequence Filter(const SkillData& data, TargetSequence objectsToFilter) = 0;
};

/// What a cast does to its targets and point, at once or over time through the record's
/// `StartRoutine`. It calls `finished` once when done, or once for each report it promises.
class EffectStrategy : public Definition {
 public:
  virtual void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) = 0;

  /// How many times this effect calls its `finished` for one cast; an effect that fires several
  /// delayed parts reports once for each of them.
  virtual int GetFinishReportsExpected() const { return 1; }

  static void FinishEffect(const std::function<void()>& finished) {
    if (finished) finished();
  }
};

}  // namespace keepward
