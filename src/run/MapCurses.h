#pragma once

#include "run/DifficultyManager.h"

namespace keepward {

/// The curses of one map option, which it carries until it is played.
/// TODO: drawing the real and fake curses, committing them, and saving them.
class MapCurses final : public Component {
 public:
  /// The summed value of that kind of curse on this option.
  float GetMapCurseValue(DifficultyItem difficultyItem) const {
    return _mapDifficulty.value_or(difficultyItem, {}).value;
  }
  const CurseTable& GetAllCurses() const { return _mapDifficulty; }

  CurseTable _mapDifficulty;
};

}  // namespace keepward
