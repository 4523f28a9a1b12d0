#pragma once

#include "abilities/skills/SkillStrategies.h"

namespace keepward {

/// Starts its effects after a delay, with the same record and the same report. With
/// `abortIfCancelled`, a cast cancelled meanwhile starts none of them, and the composite makes
/// their reports itself.
class DelayCompositeEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;
  /// One for each report its effects make, those of composites inside it included.
  int GetFinishReportsExpected() const override;

  /// For a composite made while the game runs.
  void Initialize(float delay, std::vector<Ref<EffectStrategy>> delayedEffects,
                  bool abortIfCancelled);
  int GetEffectCount() const { return static_cast<int>(delayedEffects.size()); }

 private:
  Routine Delay(std::shared_ptr<SkillData> data, std::function<void()> finished);

  float delay = 0;
  std::vector<Ref<EffectStrategy>> delayedEffects;
  bool abortIfCancelled = false;

  DESIGNER_FIELDS(DelayCompositeEffect, delay, delayedEffects, abortIfCancelled)
};

/// Starts its effects again every `tickTime` seconds for `duration` seconds, the first time at
/// once. It never reports by itself: its effects report at every repetition. A cancelled cast
/// still gets every repetition, and each effect decides what to do about it.
class RepeatCompositeEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  void CheckContent() const override;
  Routine Repeat(std::shared_ptr<SkillData> data, std::function<void()> finished);

  int duration = 10;
  int tickTime = 1;
  std::vector<Ref<EffectStrategy>> repeatedEffects;

  DESIGNER_FIELDS(RepeatCompositeEffect, duration, tickTime, repeatedEffects)
};

}  // namespace keepward
