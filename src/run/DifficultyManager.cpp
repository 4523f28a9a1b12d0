/*
 * Keeps one table of curses, replaces it whole when a map is committed, and answers stat queries
 * from it. The event is raised after the table is swapped, so a listener that reads back gets the
 * new values.
 */
#include "run/DifficultyManager.h"

#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

constexpr std::string_view kSaveKey = "CurrentDifficultyValues";

}  // namespace

void DifficultyManager::CommitMapCurses(CurseTable newMapCurses) {
  _currentDifficultyValues = std::move(newMapCurses);
  OnMapCursesChanged.Raise();
}

float DifficultyManager::GetMapCurseValue(DifficultyItem curse) const {
  return _currentDifficultyValues.value_or(curse, {}).value;
}

// The curse's value is returned as it stands: `EnemyHP` at 0.2 gives 0.2 for an enemy's HP, and 0
// for anyone else's.
float DifficultyManager::GetDifficultyStatModPercentage(Stat stat, bool isEnemy) const {
  if (!isEnemy) return 0;
  switch (stat) {
    case Stat::HP:
      return GetMapCurseValue(DifficultyItem::EnemyHP);
    case Stat::AttackPower:
      return GetMapCurseValue(DifficultyItem::EnemyDamage);
    case Stat::MovementSpeed:
      return GetMapCurseValue(DifficultyItem::EnemyMovementSpeed);
    default:
      return 0;
  }
}

float DifficultyManager::GetDifficultyStatModAdditive(Stat stat, bool isEnemy) const {
  const bool cursed = !isEnemy && stat == Stat::HealResistance;
  return cursed ? GetMapCurseValue(DifficultyItem::HeroHPRegen) : 0;
}

void DifficultyManager::SaveState() { SaveStore::Save(kSaveKey, _currentDifficultyValues); }

void DifficultyManager::LoadStateAwake() {
  // Without the key, the table held now stays.
  if (SaveStore::KeyExists(kSaveKey))
    _currentDifficultyValues = SaveStore::Load<CurseTable>(kSaveKey);
}

}  // namespace keepward
