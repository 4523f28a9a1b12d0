#pragma once

#include "core/contracts/ISaveableId.h"
#include "run/DifficultyManager.h"

namespace keepward {

/// The curses of one map option, which it carries until it is played. It draws as many units as
/// the run's difficulty, and makes up the rest of four with locked ones, which show what a higher
/// difficulty would add.
class MapCurses final : public Component, public ISaveableId {
 public:
  /// Draws anew for the run's difficulty.
  void DrawMapCurses();
  /// Makes its curses those of the level.
  void CommitMapCurses();

  /// The summed value of that kind of curse on this option.
  float GetMapCurseValue(DifficultyItem difficultyItem) const {
    return _mapDifficulty.value_or(difficultyItem, {}).value;
  }
  float GetMapFakeCurseValue(DifficultyItem difficultyItem) const {
    return _fakeCurses.value_or(difficultyItem, {}).value;
  }
  const CurseTable& GetAllCurses() const { return _mapDifficulty; }
  const CurseTable& GetAllFakeCurses() const { return _fakeCurses; }
  static DifficultyItem GetRandomCurse();

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

  /// For each kind, its most units on one map and the value of one.
  CurseTable _allDifficultyValuesPerLevel;
  int _cursesCount = 0;
  CurseTable _mapDifficulty;
  CurseTable _fakeCurses;

 private:
  /// Each real and locked curse shows in this many slots at least.
  static constexpr int kShownCurses = 4;

  void Awake() override;
  void DrawRealCurses();
  void DrawFakeCurses();
  /// Whether any kind could still take a unit, with `taken` units of it already placed.
  template <class Taken>
  bool HasRoom(Taken taken) const;
};

}  // namespace keepward
