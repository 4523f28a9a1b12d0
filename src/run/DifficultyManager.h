#pragma once

#include "core/stats/Stat.h"
#include "core/types/DifficultyItem.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// How much of one kind of curse a map has.
struct CurseAmount {
  int units = 0;
  float value = 0;

  SAVED_FIELDS(CurseAmount, units, value)
};

using CurseTable = OrderedMap<DifficultyItem, CurseAmount>;

/// Holds the curses of the map being played, and turns them into the numbers that others ask for.
/// TODO: the curses on prices, spawns and resources; keeping the curses in the saved run.
class DifficultyManager final : public Component {
 public:
  static inline Ref<DifficultyManager> Instance;

  void CommitMapCurses(CurseTable newMapCurses);
  float GetMapCurseValue(DifficultyItem curse) const;

  /// The share of an offer's weight that goes by the player's build.
  float GetPctAid() const {
    return GetMapCurseValue(DifficultyItem::DrawingAid) + pctDrawingAidBase;
  }
  float GetDifficultyStatModPercentage(Stat stat, bool isEnemy) const;
  float GetDifficultyStatModAdditive(Stat stat, bool isEnemy) const;

  Event<> OnMapCursesChanged;

 private:
  void Awake() override { Instance = this; }

  float pctDrawingAidBase = 0.5f;
  CurseTable _currentDifficultyValues;

  DESIGNER_FIELDS(DifficultyManager, pctDrawingAidBase)
};

}  // namespace keepward
