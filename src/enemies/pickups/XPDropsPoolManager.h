#pragma once

#include <deque>

#include "core/contracts/IInitializable.h"
#include "core/contracts/ISaveable.h"
#include "engine/content/Template.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class XPDrop;

/// One denomination of experience pick-up.
struct XPDropData {
  int minXPProvided = 1;
  /// Also the denomination's id.
  int maxXPProvided = 1;
  Template xpDropTemplate;
  /// How many to make behind the loading screen.
  int xpDropPoolSize = 0;

  DESIGNER_FIELDS(XPDropData, minXPProvided, maxXPProvided, xpDropTemplate, xpDropPoolSize)
};

/// Keeps the experience pick-ups, a pool for each denomination, and splits an amount of experience
/// into pick-ups scattered about a point.
class XPDropsPoolManager final : public Component, public ISaveable, public IInitializable {
 public:
  static inline Ref<XPDropsPoolManager> Instance;

  /// A pick-up's denomination and worth.
  struct Drop {
    int xpMaxDropId = 0;
    int expProvided = 0;
    bool operator==(const Drop&) const = default;
  };

  void SpawnXPDrop(Vec2 position, int expProvided);
  /// How an amount is split, largest denominations first. A remainder too small for any is lost.
  std::vector<Drop> AssignRightDropsAndExp(int expProvided) const;
  /// Switched on, from the pool or new.
  Ref<XPDrop> GetDropXPType(int xpMaxDropId);
  void ReturnToPool(Ref<XPDrop> drop, int xpMaxDropId);
  int GetPoolSize(int xpMaxDropId) const;

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  Routine InitializeScene() override;
  int CalculateTotalInitializationSteps() const override { return 1; }

 private:
  void Awake() override;
  void CheckContent() const override;
  void InitializePool();
  void PositionSetUpXPDrops(Vec2 position, const std::vector<Drop>& drops);
  Ref<XPDrop> MakeDrop(int xpMaxDropId);
  void Park(XPDrop& drop) const;

  std::vector<XPDropData> xpDropTypeList;
  float spawnRadius = 1;
  Vec2 poolParkingLocation{999, 999};

  OrderedMap<int, std::deque<Ref<XPDrop>>> xpDropPool;
  OrderedMap<int, Template> xpDropTemplates;

  DESIGNER_FIELDS(XPDropsPoolManager, xpDropTypeList, spawnRadius, poolParkingLocation)
};

}  // namespace keepward
