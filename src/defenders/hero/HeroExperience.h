#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

class StatsSystem;

/// The experience that the hero has gathered in the run, and the level it makes through the
/// requirements of his definition's rows. Each cleared wave also raises his level; experience
/// never lowers one reached that way, and only the figures of the bar change.
class HeroExperience final : public Component, public ISaveable {
 public:
  /// With the bonus of ExpBonus.
  void GainExp(float gainedExp);
  /// As much as the present level asks for.
  void FreeLevelUp();
  /// Up to that level; below it nothing is added.
  void FreeLevelUp(int targetLevel);
  float GetGainExpRange() const { return gainExpRange; }

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override;

  /// The whole run's.
  float exp = 0;

  /// The experience or the level figures changed.
  Event<> OnExpGained;

 private:
  void Awake() override;
  /// The first level's requirement is known from the start, not only from the first experience.
  void Start() override;
  /// Works out the level from the experience and hands it to the stats.
  void UpdateLevelExp();

  float gainExpRange = 5;
  float expBonus = 0;
  Ref<StatsSystem> stats;
};

}  // namespace keepward
