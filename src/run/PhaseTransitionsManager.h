#pragma once

#include "core/movement/OnManualMoveArgs.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Carries the hero from a won map to the transition screen and from there into the next map,
/// and has the run manager swap the maps while the screen is black.
/// TODO: the hero's walks, the fades, and the arrivals; until then the phases change at once.
class PhaseTransitionsManager : public Component {
 public:
  static inline Ref<PhaseTransitionsManager> Instance;

  /// Out of a won level.
  virtual void TransitionToShopPhase();
  /// Off the transition screen, once the next map is chosen.
  virtual void TransitionOutTransitionPhase();

  /// In every frame of the hero's scripted walk, and once with a zero direction as it ends.
  Event<const OnManualMoveArgs&> OnAutoMove;

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
