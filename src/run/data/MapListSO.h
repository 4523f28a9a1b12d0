#pragma once

#include "run/data/MapSO.h"

namespace keepward {

/// The catalogue of maps, which also checks that every map row can be generated.
class MapListSO final : public Definition {
 public:
  /// The first map listed for that act and number, or nothing (with a log line).
  Ref<MapSO> GetMapSOForActMapN(int act, int mapN) const;

  /// Throws a `ContentError` that names the row if no map could be generated from it, or only
  /// by luck.
  static void CheckMapRow(const MapsDB& row);
  /// The most that the curses of that kind can add to one map.
  static float MostOfCurse(DifficultyItem kind);

  std::vector<Ref<MapSO>> list;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(MapListSO, list)
};

}  // namespace keepward
