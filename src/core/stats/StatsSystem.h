#pragma once

#include "core/contracts/ISaveableId.h"
#include "core/stats/IBaseStatsHolder.h"
#include "core/stats/IStatsModifier.h"
#include "engine/content/Definition.h"
#include "engine/scene/Component.h"

namespace keepward {

class ChooseUI;

/// A unit's stats and level. A value is assembled on request, from the base stats at the unit's
/// level and from every `IStatsModifier` on the same object. Users keep the few values they need
/// and read them again on `OnStatChanged`.
class StatsSystem final : public Component, public ISaveableId {
 public:
  /// (base + additive modifiers) x (1 + percentage modifiers), with the floors of `GetCapedStat`.
  float GetStat(Stat stat) const;
  float GetBaseStat(Stat stat) const;
  float GetAdditiveModifier(Stat stat) const;
  float GetPercentageModifier(Stat stat) const;
  /// Speeds do not go below 0, nor the time to respawn below 1.
  static float GetCapedStat(float value, Stat stat);

  // What a stat would become with a further modifier, for previews. No floors apply.
  float GetStatWithAdditive(Stat stat, float additive) const;
  float GetStatWithPercentage(Stat stat, float percentage) const;
  float GetStatWithAdditiveAndPercentage(Stat stat, float additive, float percentage) const;
  /// The part of the additive modifiers that comes from the weapon.
  float GetAdditiveWeaponStats(Stat stat) const;

  /// To be called by whoever changes something that feeds a stat.
  void UpdateStats() { OnStatChanged.Raise(); }
  /// Raises nothing: the caller follows with `UpdateStats`.
  void ChangeBaseStats(Ref<IBaseStatsHolder> holder) { baseStats = holder; }

  /// Without a definition, as the base stats, no levels and nothing to climb them.
  int GetNLevels(Stat stat) const { return baseStats ? baseStats->GetBaseStatNLevels(stat) : 0; }
  float GetExpToLvlUp(int level) const {
    return baseStats ? baseStats->GetBaseStat(Stat::ExpToLevelUp, level) : 0;
  }
  /// Takes the hero's experience figures. The level never falls this way.
  void UpdateLevelData(int newLevel, float expToNextLevel, float currentLevelExp);
  /// The hero's level after a cleared wave, with the choice that goes with that wave.
  Routine LevelUpRoutine();
  void ManualSetUpCurrentLevel(int newLevel);

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

  int CurrentLevel = 0;
  float ExpToNextLevel = 0;
  float CurrentLevelExp = 0;
  /// From a level-up after a wave until its choice is on screen.
  bool IsPendingLevelup = false;

  /// Any stat may have changed.
  Event<> OnStatChanged;
  Event<> OnLevelUp;

 private:
  void Awake() override;
  void Start() override { UpdateStats(); }

  float SumModifiers(float (IStatsModifier::*ask)(Stat) const, Stat stat) const;
  void OpenLevelUpChoice();

  int startingLevel = 1;
  bool shouldUseModifiers = true;
  /// Without one, a component of the same object may hold the base stats.
  Ref<Definition> _baseStatsSO;

  Ref<IBaseStatsHolder> baseStats;
  Ref<ChooseUI> chooseSkillUI;
  Ref<ChooseUI> chooseSkillUpgradeUI;
  /// The object's modifiers as of `indexedVersion` of its components.
  mutable std::vector<Ref<IStatsModifier>> modifiers;
  mutable std::optional<uint32_t> indexedVersion;

  DESIGNER_FIELDS(StatsSystem, startingLevel, shouldUseModifiers, _baseStatsSO)
};

}  // namespace keepward
