#pragma once

#include "core/types/PhaseType.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Where a run stands, and the switch between its phases.
/// TODO: start a run, generate and choose its maps, change phase, and save all that.
class RunManager final : public Component {
 public:
  static inline Ref<RunManager> Instance;

  /// A save waits until this is over, so that it never holds half a map.
  bool IsGeneratingMaps() const { return mapsBeingGenerated > 0; }

  /// The option that is played, or was played last.
  /// TODO: set by the map choice; the options' places, and saving them.
  Ref<SceneObject> GetChosenMap() const {
    return chosenMapIdx >= 0 && chosenMapIdx < static_cast<int>(maps.size()) ? maps[chosenMapIdx]
                                                                             : nullptr;
  }

  Event<> OnStartLevelPhase;
  Event<> OnStartTransitionPhase;

  int mapsBeingGenerated = 0;
  /// The scene has a single map, and is never restored.
  bool IsUniqueMap = false;
  int Act = 1;
  /// Counted from 1 within the act.
  int MapN = 1;
  PhaseType Phase = PhaseType::Level;
  /// The scene's map options, in a fixed order.
  std::vector<Ref<SceneObject>> maps;
  int chosenMapIdx = 0;

 private:
  void Awake() override {
    if (!Instance) Instance = this;
  }

  DESIGNER_FIELDS(RunManager, IsUniqueMap, Act, MapN, maps)
};

}  // namespace keepward
