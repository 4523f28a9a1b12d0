#pragma once

#include "core/contracts/ISaveable.h"
#include "core/stats/Stat.h"
#include "core/types/DifficultyItem.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// How much of one kind of curse a map has.
struct CurseAmount {
  int units = 0;
  float value = 0;

  bool operator==(const CurseAmount&) const = default;

  SAVED_FIELDS(CurseAmount, units, value)
};

using CurseTable = OrderedMap<DifficultyItem, CurseAmount>;

/// Holds the curses of the map being played, and turns them into the numbers that others ask for.
/// Kinds that shape a map before it is played are read from its option instead.
class DifficultyManager final : public Component, public ISaveable {
 public:
  static inline Ref<DifficultyManager> Instance;

  /// The curses of the map that is now to be played.
  void CommitMapCurses(CurseTable newMapCurses);
  /// 0 for a kind that the table lacks.
  float GetMapCurseValue(DifficultyItem curse) const;
  const CurseTable& GetAllCurses() const { return _currentDifficultyValues; }

  /// The share of an offer's weight that goes by the player's build.
  float GetPctAid() const {
    return GetMapCurseValue(DifficultyItem::DrawingAid) + pctDrawingAidBase;
  }
  float GetShopPriceMultiplier() const { return GetMapCurseValue(DifficultyItem::ShopPrice); }
  float GetRerollPriceMultiplier() const { return GetMapCurseValue(DifficultyItem::RerollPrice); }
  float GetSpawnTimeMultiplierNerf() const {
    return GetMapCurseValue(DifficultyItem::EnemiesSpawnSpeed);
  }
  float GetExtraEnemiesPerc() const { return GetMapCurseValue(DifficultyItem::EnemiesQuantity); }
  float GetMapExtraPaths() const { return GetMapCurseValue(DifficultyItem::MapExtraPaths); }
  float GetResourcesCollectedNerfPerc() const {
    return GetMapCurseValue(DifficultyItem::ResourcesCollected);
  }
  /// Only enemies are strengthened this way.
  float GetDifficultyStatModPercentage(Stat stat, bool isEnemy) const;
  /// Only the player's units are weakened this way.
  float GetDifficultyStatModAdditive(Stat stat, bool isEnemy) const;

  void SaveState() override;
  void LoadStateAwake() override;
  /// Announces the restored curses, so that those who only hear of commits take them too.
  void LoadStateStart() override { OnMapCursesChanged.Raise(); }

  Event<> OnMapCursesChanged;

 private:
  void Awake() override { Instance = this; }

  float pctDrawingAidBase = 0.5f;
  CurseTable _currentDifficultyValues;

  DESIGNER_FIELDS(DifficultyManager, pctDrawingAidBase)
};

}  // namespace keepward
