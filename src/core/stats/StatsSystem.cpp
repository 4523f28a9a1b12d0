/*
 * Assembles a unit's stats on request and moves its level. A read combines the base value at
 * CurrentLevel with the sums of the object's modifiers, so no finished value is kept here that
 * could go stale. Level changes raise OnStatChanged, on which listeners read again. Awake has to
 * run before the first read, as it sets the level and finds the base stats; on the hero it also
 * finds the two choice screens that the level-up routine opens.
 */
#include "core/stats/StatsSystem.h"

#include "battle_ui/choices/ChooseSkillUI.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "defenders/hero/PlayerController.h"
#include "defenders/hero/WeaponManager.h"
#include "enemies/WaveManager.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

constexpr int kLastMapWithSkillChoice = 2;

/// Holds the pending flag, so that a level-up that is cut off cannot stall the level for good.
class PendingLevelUp {
 public:
  explicit PendingLevelUp(Ref<StatsSystem> stats) : stats(stats) { stats->IsPendingLevelup = true; }
  // A copy's destructor would lower the flag while the first guard still stood.
  PendingLevelUp(const PendingLevelUp&) = delete;
  ~PendingLevelUp() {
    if (stats) stats->IsPendingLevelup = false;
  }

 private:
  Ref<StatsSystem> stats;
};

}  // namespace

void StatsSystem::Awake() {
  CurrentLevel = startingLevel;
  if (GetComponent<PlayerController>()) {
    chooseSkillUI = FindOfType<ChooseSkillUI>(Inactive::Include);
    chooseSkillUpgradeUI = FindOfType<ChooseSkillUpgradeUI>(Inactive::Include);
  }

  // A definition wins over base stats handed in through ChangeBaseStats before Awake, and those
  // win over a component of the same object. With none of the three, base values read as 0.
  if (_baseStatsSO) {
    baseStats = _baseStatsSO.As<IBaseStatsHolder>();
    if (!baseStats) {
      throw Failure(
          fmt::format("{}: {} holds no base stats", Owner().Path(), _baseStatsSO->AssetName()));
    }
  } else if (!baseStats) {
    baseStats = GetComponent<IBaseStatsHolder>();
  }
}

float StatsSystem::GetStat(Stat stat) const {
  return GetCapedStat(GetStatWithAdditiveAndPercentage(stat, 0, 0), stat);
}

float StatsSystem::GetBaseStat(Stat stat) const {
  return baseStats ? baseStats->GetBaseStat(stat, CurrentLevel) : 0;
}

float StatsSystem::GetAdditiveModifier(Stat stat) const {
  return SumModifiers(&IStatsModifier::GetAdditiveModifiers, stat);
}

float StatsSystem::GetPercentageModifier(Stat stat) const {
  return SumModifiers(&IStatsModifier::GetPercentageModifiers, stat);
}

float StatsSystem::SumModifiers(float (IStatsModifier::*ask)(Stat) const, Stat stat) const {
  if (!shouldUseModifiers) return 0;
  // The component list is gathered again only when the version has moved. An empty indexedVersion
  // differs from any number, so the first call gathers too.
  if (indexedVersion != Owner().ComponentsVersion()) {
    modifiers = GetComponents<IStatsModifier>();
    indexedVersion = Owner().ComponentsVersion();
  }
  float sum = 0;
  for (const auto& modifier : modifiers) sum += (*modifier.*ask)(stat);
  return sum;
}

float StatsSystem::GetCapedStat(float value, Stat stat) {
  switch (stat) {
    case Stat::AttackSpeed:
    case Stat::MovementSpeed:
      // Not std::max, which lets -0 through: its reciprocal would be a cooldown of minus infinity.
      return value > 0 ? value : 0;
    case Stat::RespawnTime:
      return std::max(value, 1.0f);
    default:
      return value;
  }
}

float StatsSystem::GetStatWithAdditive(Stat stat, float additive) const {
  return GetStatWithAdditiveAndPercentage(stat, additive, 0);
}

float StatsSystem::GetStatWithPercentage(Stat stat, float percentage) const {
  return GetStatWithAdditiveAndPercentage(stat, 0, percentage);
}

// Both extra amounts join the existing sums before the product. With base 100, modifiers of 20 and
// 0.25, and a further 0.25, the result is 120 x 1.5 = 180.
float StatsSystem::GetStatWithAdditiveAndPercentage(Stat stat, float additive,
                                                    float percentage) const {
  return (GetBaseStat(stat) + GetAdditiveModifier(stat) + additive) *
         (1 + GetPercentageModifier(stat) + percentage);
}

float StatsSystem::GetAdditiveWeaponStats(Stat stat) const {
  const auto weapons = GetComponent<WeaponManager>();
  return weapons ? weapons->GetAdditiveModifiers(stat) : 0;
}

void StatsSystem::UpdateLevelData(int newLevel, float expToNextLevel, float currentLevelExp) {
  // Written before the level changes, so that listeners of either event find the new experience
  // figures. Going from level 2 to 5 raises OnLevelUp once, not three times.
  ExpToNextLevel = expToNextLevel;
  CurrentLevelExp = currentLevelExp;
  if (newLevel > CurrentLevel) ManualSetUpCurrentLevel(newLevel);
}

void StatsSystem::ManualSetUpCurrentLevel(int newLevel) {
  CurrentLevel = newLevel;
  UpdateStats();
  OnLevelUp.Raise();
}

Routine StatsSystem::LevelUpRoutine() {
  // Another component runs this routine, and may outlive the hero.
  const Ref<StatsSystem> self = this;
  ManualSetUpCurrentLevel(CurrentLevel + 1);
  const PendingLevelUp pending(self);
  co_await NextFrame();
  if (self) self->OpenLevelUpChoice();
}

void StatsSystem::OpenLevelUpChoice() {
  const WaveManager& waves = *WaveManager::Instance;
  // The first wave of map 3 or later falls through to the second test. A wave that is neither
  // first nor last opens nothing.
  if (waves.IsFirstWave() && RunManager::Instance->MapN <= kLastMapWithSkillChoice) {
    chooseSkillUI->InitialiseChooseUI({});
  } else if (waves.IsLastWave()) {
    chooseSkillUpgradeUI->InitialiseChooseUI({});
  }
}

void StatsSystem::SaveState(const std::string& id) {
  SaveStore::Save(id + "_currentLevel", CurrentLevel);
}

void StatsSystem::LoadState(const std::string& id) {
  CurrentLevel = SaveStore::Load(id + "_currentLevel", CurrentLevel);
  // Only OnStatChanged is raised: a restored level does not count as a level-up.
  UpdateStats();
}

}  // namespace keepward
