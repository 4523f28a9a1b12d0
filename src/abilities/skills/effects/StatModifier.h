#pragma once

#include "abilities/skills/SkillStrategies.h"
#include "core/stats/TemporaryStatModifiers.h"

namespace keepward {

/// Gives the caster timed stat modifiers. Unless the asset keeps its own numbers, each of its
/// entries gives the cast's `StatMultiplier` (taken away for a stat that is better low) for the
/// cast's `Duration`. A cast cancelled early takes the time it had left off them again.
class StatModifier final : public EffectStrategy {
 public:
  using TimedStatModifier = TemporaryStatModifiers::TimedStatModifier;

  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;
  /// The modifiers of its own numbers, additive then percentage; none if it takes the cast's.
  std::vector<TimedStatModifier> OwnNumbers() const {
    if (!keepSerialiseValues) return {};
    std::vector<TimedStatModifier> mods = timedAdditiveMods;
    mods.insert(mods.end(), timedPercentageMods.begin(), timedPercentageMods.end());
    return mods;
  }

 private:
  Routine Modify(std::shared_ptr<SkillData> data, std::function<void()> finished);
  std::vector<TimedStatModifier> ForCast(const std::vector<TimedStatModifier>& mods,
                                         const SkillData& data) const;

  std::vector<TimedStatModifier> timedAdditiveMods;
  std::vector<TimedStatModifier> timedPercentageMods;
  /// The asset's values and times as they stand.
  bool keepSerialiseValues = false;
  /// It lasts as long as its longest modifier, not the cast's `Duration`.
  bool keepSerialiseTimes = false;

  DESIGNER_FIELDS(StatModifier, timedAdditiveMods, timedPercentageMods, keepSerialiseValues,
                  keepSerialiseTimes)
};

}  // namespace keepward
