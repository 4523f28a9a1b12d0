/*
 * Wraps lists of effects in routines on the caster, one starting them after a delay and one
 * starting them repeatedly. The inner effects receive the same record and the same `finished`, so
 * their reports go directly to whoever started the composite. Empty entries in a list are skipped.
 */
#include "abilities/skills/effects/CompositeEffects.h"

#include "engine/platform/Failure.h"

namespace keepward {

void DelayCompositeEffect::Initialize(float newDelay, std::vector<Ref<EffectStrategy>> effects,
                                      bool abort) {
  delay = newDelay;
  delayedEffects = std::move(effects);
  abortIfCancelled = abort;
}

int DelayCompositeEffect::GetFinishReportsExpected() const {
  int reports = 0;
  // One plain effect beside a nested composite of two plain effects gives 1 + 2 = 3. Empty entries
  // count for nothing because `Delay` does not start them either.
  for (const Ref<EffectStrategy>& effect : delayedEffects) {
    if (effect) reports += effect->GetFinishReportsExpected();
  }
  return reports;
}

void DelayCompositeEffect::StartEffect(std::shared_ptr<SkillData> data,
                                       std::function<void()> finished) {
  const SkillData& record = *data;
  record.StartRoutine(Delay(std::move(data), std::move(finished)));
}

Routine DelayCompositeEffect::Delay(std::shared_ptr<SkillData> data,
                                    std::function<void()> finished) {
  co_await Seconds(delay);
  if (abortIfCancelled && data->IsCancelled()) {
    // The effects will not run, so their reports are made here in the same number; a caller
    // counting up to `GetFinishReportsExpected` would otherwise wait on.
    for (int report = GetFinishReportsExpected(); report > 0; --report) FinishEffect(finished);
    co_return;
  }
  for (const Ref<EffectStrategy>& effect : delayedEffects) {
    if (effect) effect->StartEffect(data, finished);
  }
}

void RepeatCompositeEffect::StartEffect(std::shared_ptr<SkillData> data,
                                        std::function<void()> finished) {
  const SkillData& record = *data;
  record.StartRoutine(Repeat(std::move(data), std::move(finished)));
}

Routine RepeatCompositeEffect::Repeat(std::shared_ptr<SkillData> data,
                                      std::function<void()> finished) {
  // The count rounds up: duration 10 with a tick of 3 starts the effects at 0, 3, 6 and 9 s, four
  // times, and the routine ends at 12 s. A duration of 0 starts nothing.
  for (int i = 0; i < duration; i += tickTime) {
    for (const Ref<EffectStrategy>& effect : repeatedEffects) {
      if (effect) effect->StartEffect(data, finished);
    }
    co_await Seconds(static_cast<float>(tickTime));
  }
}

void RepeatCompositeEffect::CheckContent() const {
  if (tickTime <= 0) throw Failure("tickTime must be above 0, or the repeat never ends");
}

}  // namespace keepward
