#pragma once

#include <string>
#include <vector>

#include "abilities/skills/SkillStrategies.h"

namespace keepward {

// Skill parts for tests, which note what they were given. `TestSkillParts::Register` lets content
// name them.

/// What the test parts saw, in order.
struct SkillPartsLog {
  static inline std::vector<std::string> steps;
  /// The `finished` of the targetings that wait, oldest first.
  static inline std::vector<std::function<void()>> heldTargetings;
  /// The records that the effects were started with.
  static inline std::vector<std::shared_ptr<SkillData>> records;
  static void Clear() {
    steps.clear();
    heldTargetings.clear();
    records.clear();
  }
};

/// Aims at the caster, or, with `wait`, reports only when the test calls the held `finished`; with
/// `cancel` it cancels the cast.
class TestTargeting final : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override {
    SkillPartsLog::steps.push_back("target");
    data->SetTargets(std::vector<Ref<SceneObject>>{data->GetUser()});
    data->SetTargetedPoint(data->GetUser()->Position());
    if (cancel) data->CancelSkill();
    if (wait) {
      SkillPartsLog::heldTargetings.push_back(std::move(finished));
    } else {
      finished();
    }
  }

  bool wait = false;
  bool cancel = false;

  DESIGNER_FIELDS(TestTargeting, wait, cancel)
};

/// Notes its start and reports `reports` times after `seconds` of game time, at once for 0.
class TestEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override {
    SkillPartsLog::steps.push_back("effect " + name);
    SkillPartsLog::records.push_back(data);
    if (seconds <= 0) {
      for (int i = 0; i < reports; ++i) FinishEffect(finished);
      return;
    }
    data->StartRoutine(Report(seconds, reports, std::move(finished), name));
  }
  int GetFinishReportsExpected() const override { return reports; }

  std::string name;
  float seconds = 0;
  int reports = 1;

 private:
  static Routine Report(float seconds, int reports, std::function<void()> finished,
                        std::string name) {
    co_await Seconds(seconds);
    SkillPartsLog::steps.push_back("done " + name);
    for (int i = 0; i < reports; ++i) FinishEffect(finished);
  }

  DESIGNER_FIELDS(TestEffect, name, seconds, reports)
};

/// Keeps the targets whose name starts with `prefix`.
class TestNameFilter final : public FilterStrategy {
 public:
  TargetSequence Filter(const SkillData&, TargetSequence objects) override {
    return TargetSequence([objects, prefix = prefix] {
      std::vector<Ref<SceneObject>> kept;
      for (const auto& object : objects.Enumerate()) {
        if (object && object->Name().starts_with(prefix)) kept.push_back(object);
      }
      return kept;
    });
  }

  std::string prefix;

  DESIGNER_FIELDS(TestNameFilter, prefix)
};

}  // namespace keepward
