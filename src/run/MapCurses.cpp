/*
 * Draws a map's curses at random, unit by unit, within a limit for each kind. `Awake` turns the
 * master data into those limits, so it must run before a draw. `DrawMapCurses` fills the real
 * table first and then the locked one, which takes from the room that is left; `CommitMapCurses`
 * hands over the real one alone.
 */
#include "run/MapCurses.h"

#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "engine/platform/Random.h"
#include "engine/storage/SaveStore.h"
#include "run/StartRunDecisions.h"

namespace keepward {

void MapCurses::Awake() {
  const auto& rows = DataContainer::Get().difficultyItemsData;
  for (const DifficultyItem kind : EnumValues<DifficultyItem>()) {
    const DifficultyItemsDB* row = LastRow(rows, &DifficultyItemsDB::ItemId, kind);
    // Here `units` is the most a kind may have and `value` is what one unit adds. A kind without a
    // row has a limit of 0 and can take no unit.
    _allDifficultyValuesPerLevel[kind] =
        row ? CurseAmount{row->MaxNUnits, row->ValuePerUnit} : CurseAmount{};
  }
}

DifficultyItem MapCurses::GetRandomCurse() {
  const auto kinds = EnumValues<DifficultyItem>();
  return kinds[Random::Range(0, static_cast<int>(kinds.size()))];
}

template <class Taken>
bool MapCurses::HasRoom(Taken taken) const {
  return std::ranges::any_of(_allDifficultyValuesPerLevel, [&](const auto& limit) {
    return taken(limit.first) < limit.second.units;
  });
}

void MapCurses::DrawMapCurses() {
  _cursesCount = StartRunDecisions::Instance ? StartRunDecisions::Instance->_totalDifficulty : 0;
  DrawRealCurses();
  DrawFakeCurses();
}

void MapCurses::DrawRealCurses() {
  _mapDifficulty = {};
  // Each kind gets an entry, for the draw below reads them with `at`.
  for (const DifficultyItem kind : EnumValues<DifficultyItem>()) _mapDifficulty[kind] = {};
  const auto taken = [this](DifficultyItem kind) { return _mapDifficulty.at(kind).units; };

  for (int placed = 0; placed < _cursesCount;) {
    // The rows are checked to leave room for the highest difficulty; a draw that ran out of it
    // would never end.
    if (!HasRoom(taken)) {
      Log::Error("The curses' MaxNUnits leave no room for {} of them", _cursesCount);
      return;
    }
    const DifficultyItem kind = GetRandomCurse();
    const CurseAmount& limit = _allDifficultyValuesPerLevel.at(kind);
    CurseAmount& curse = _mapDifficulty.at(kind);
    // A full kind is drawn again without counting as placed. With a limit of 3 and 0.1 a unit,
    // three draws give 0.3 and a fourth is refused.
    if (curse.units >= limit.units) continue;
    ++curse.units;
    curse.value += limit.value;
    ++placed;
    CustomDebug::Log("Curse {} is now {} units, {}", kind, curse.units, curse.value);
  }
}

void MapCurses::DrawFakeCurses() {
  _fakeCurses = {};
  const auto taken = [this](DifficultyItem kind) {
    return _mapDifficulty.value_or(kind, {}).units + _fakeCurses.value_or(kind, {}).units;
  };

  // With `_cursesCount` at or above `kShownCurses`, no locked curse is drawn.
  for (int placed = 0; placed < kShownCurses - _cursesCount;) {
    if (!HasRoom(taken)) {
      Log::Error("The curses' MaxNUnits leave no room for {} of them", kShownCurses);
      return;
    }
    const DifficultyItem kind = GetRandomCurse();
    CurseAmount& fake = _fakeCurses[kind];
    const CurseAmount& limit = _allDifficultyValuesPerLevel.at(kind);
    // Real and locked units share one limit: 2 real ones out of 3 leave room for 1 locked.
    if (taken(kind) >= limit.units) continue;
    ++fake.units;
    fake.value += limit.value;
    ++placed;
    CustomDebug::Log("Locked curse {} is now {} units, {}", kind, fake.units, fake.value);
  }
}

void MapCurses::CommitMapCurses() {
  if (DifficultyManager::Instance) DifficultyManager::Instance->CommitMapCurses(_mapDifficulty);
}

void MapCurses::SaveState(const std::string& id) {
  // The id keeps the tables of several objects apart in the store.
  SaveStore::Save(id + "_MapCurses", _mapDifficulty);
  SaveStore::Save(id + "_FakeCurses", _fakeCurses);
}

void MapCurses::LoadState(const std::string& id) {
  _mapDifficulty = SaveStore::Load<CurseTable>(id + "_MapCurses");
  _fakeCurses = SaveStore::Load<CurseTable>(id + "_FakeCurses");
}

}  // namespace keepward
