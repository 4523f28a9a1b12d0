#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "core/contracts/IInitializable.h"
#include "core/data/SFXSO.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Hands out particle effects and takes them back for reuse. It never runs dry. The first one to
/// wake lasts as long as the game runs, with its effects as its children.
class SFXPoolManager final : public Component, public IInitializable {
 public:
  static inline Ref<SFXPoolManager> Instance;

  /// The effect object: active, scaled and placed.
  Ref<SceneObject> GetSFX(Ref<SFXSO> sfx, Vec2 position, float scale = 1);
  /// Parks the effect. One that is already parked is left alone.
  void ReturnToPool(Ref<SceneObject> effect, Ref<SFXSO> sfx);
  void ReturnAllToPool();

  Routine InitializeScene() override;
  int CalculateTotalInitializationSteps() const override;

 protected:
  void Awake() override;

 private:
  Routine InitializePools();
  Ref<SceneObject> TakeOrCreate(Ref<SFXSO> sfx);

  Vec2 poolParkingLocation{999, 999};

  std::unordered_map<Ref<SFXSO>, std::deque<Ref<SceneObject>>> sfxPool;
  /// Everything in the queues.
  std::unordered_set<Ref<SceneObject>> parked;

  DESIGNER_FIELDS(SFXPoolManager, poolParkingLocation)
};

}  // namespace keepward
