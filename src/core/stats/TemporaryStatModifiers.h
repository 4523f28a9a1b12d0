#pragma once

#include <span>

#include "core/stats/StatsSystem.h"

namespace keepward {

/// Gains and losses that wear off: skill buffs, status effects, relic events. They count at once,
/// but the unit hears of all of a frame's changes in one `OnStatChanged`.
class TemporaryStatModifiers final : public Component, public IStatsModifier {
 public:
  struct TimedStatModifier {
    float timeRemaining = 0;
    Stat stat = Stat::HP;
    float value = 0;

    DESIGNER_FIELDS(TimedStatModifier, timeRemaining, stat, value)
  };
  using Modifiers = std::span<const TimedStatModifier>;

  void AddTimedMod(Stat stat, float value, float timer, bool isAdditive);
  void AddTimedStatModifiers(Modifiers additive, Modifiers percentage);

  /// Takes `timer` seconds off the newest entry with that stat and value.
  void RemoveTimedMod(Stat stat, float value, float timer, bool isAdditive);
  void RemoveTimedMods(Modifiers additive, Modifiers percentage, float removeTime);
  /// Removes the newest such entry with about `timer` seconds left, or failing that takes them off
  /// the one that comes closest.
  void RemoveCloserTimedMod(Stat stat, float value, float timer, bool isAdditive);
  /// Drops every entry at once, for a unit that starts a new life. The caller recomputes the
  /// stats.
  void RemoveAllTimedMods();

  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat stat) const override;

 private:
  void Awake() override { statsSystem = GetComponent<StatsSystem>(); }
  void Update() override;

  std::vector<TimedStatModifier>& ListOf(bool isAdditive) {
    return isAdditive ? timedAdditiveMods : timedPercentageMods;
  }

  Ref<StatsSystem> statsSystem;
  std::vector<TimedStatModifier> timedAdditiveMods;
  std::vector<TimedStatModifier> timedPercentageMods;
  bool anyChangeFrame = false;
};

}  // namespace keepward
