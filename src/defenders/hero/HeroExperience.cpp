/*
 * Keeps one running total of experience, from which UpdateLevelExp derives the level anew after
 * each gain and each restore. That is why the total alone is saved.
 */
#include "defenders/hero/HeroExperience.h"

#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "engine/storage/SaveStore.h"

namespace keepward {

void HeroExperience::Awake() {
  stats = GetComponent<StatsSystem>();
  if (stats) {
    stats->OnStatChanged.Subscribe(this, [this] { expBonus = stats->GetStat(Stat::ExpBonus); });
  }
}

// After the hero's class has given the stats its definition, which starts before this.
void HeroExperience::Start() { UpdateLevelExp(); }

void HeroExperience::GainExp(float gainedExp) {
  // With a bonus of 0.25, a gain of 40 adds 50.
  exp += gainedExp * (1 + expBonus);
  UpdateLevelExp();
  OnExpGained.Raise();
}

void HeroExperience::FreeLevelUp() {
  if (stats) exp += stats->GetExpToLvlUp(stats->CurrentLevel);
  UpdateLevelExp();
  OnExpGained.Raise();
}

// Adds the full need of each level passed, so progress within the level is kept. A target at or
// below the current level adds nothing.
void HeroExperience::FreeLevelUp(int targetLevel) {
  if (stats) {
    for (int level = stats->CurrentLevel; level < targetLevel; ++level) {
      exp += stats->GetExpToLvlUp(level);
    }
  }
  UpdateLevelExp();
  OnExpGained.Raise();
}

void HeroExperience::UpdateLevelExp() {
  if (!stats) return;
  const int nLevels = stats->GetNLevels(Stat::ExpToLevelUp);
  float rest = exp;
  int level = 1;
  float need = 0;
  // With needs of 100 and 150 and more levels above, a total of 180 gives level 2 with 80 of 150.
  // Exactly 100 already reaches level 2.
  while (level <= nLevels) {
    need = stats->GetExpToLvlUp(level);
    if (rest < need) break;
    ++level;
    rest -= need;
  }
  // The last level shows no requirement; beyond it the last one is shown again.
  const float next = level == nLevels ? 0 : need;
  CustomDebug::Log("Level {0}, Next: {1}/{2}", level, rest, next);
  // Fractions are cut off for the stats but stay in `exp`.
  stats->UpdateLevelData(level, static_cast<float>(static_cast<int>(next)),
                         static_cast<float>(static_cast<int>(rest)));
}

void HeroExperience::SaveState() { SaveStore::Save("exp", exp); }

void HeroExperience::LoadStateAwake() { exp = SaveStore::Load("exp", 0.f); }

void HeroExperience::LoadStateStart() {
  UpdateLevelExp();
  OnExpGained.Raise();
}

}  // namespace keepward
