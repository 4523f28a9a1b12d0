#pragma once

#include <deque>

#include "core/contracts/IInitializable.h"
#include "core/contracts/ISaveable.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class SummonSO;

/// Keeps the level's summons. For each kind it makes a few units behind the loading screen, hands
/// one out for each cast and takes it back after its death, so that a cast in battle only switches
/// a unit on and moves it. Waiting units are children of the manager, switched off and parked off
/// the map; a pool grows when all its units are out. It also saves the summons on the battlefield
/// and puts them back on a restore.
class SummonPoolManager final : public Component, public IInitializable, public ISaveable {
 public:
  static inline Ref<SummonPoolManager> Instance;

  /// A unit of that kind, switched on, at that point.
  Ref<SceneObject> GetSummon(const Ref<SummonSO>& summon, Vec2 position);
  /// A new unit, as the kind's template makes it.
  Ref<SceneObject> InstantiateNewSummon(const Ref<SummonSO>& summon);
  void ReturnSummonToPool(const Ref<SceneObject>& summon);
  void InitializePoolForSummon(const Ref<SummonSO>& summon);
  /// Those on the battlefield and alive.
  std::vector<Ref<SceneObject>> GetAllActiveSummons() const;
  const std::vector<Ref<SummonSO>>& GetAllSummons() const { return summons; }
  /// The first kind with that id, or null.
  Ref<SummonSO> FindSummon(std::string_view summonId) const;
  /// How many of that kind are waiting.
  int GetCurrentPoolSize(const Ref<SummonSO>& summon) const;

  Routine InitializeScene() override;
  int CalculateTotalInitializationSteps() const override { return 1; }

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  Event<> OnSummoned;

 private:
  void Awake() override;
  void CheckContent() const override;
  void Park(SceneObject& summon) const;

  /// Every kind that a summon skill can cast; a restore finds kinds only here.
  std::vector<Ref<SummonSO>> summons;
  int poolSize = 5;
  OrderedMap<Ref<SummonSO>, std::deque<Ref<SceneObject>>> summonPool;
  Vec2 poolParkingLocation{999, 999};

  DESIGNER_FIELDS(SummonPoolManager, summons, poolSize, poolParkingLocation)
};

}  // namespace keepward
