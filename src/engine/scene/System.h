#pragma once

#include <initializer_list>

#include "engine/scene/Object.h"

namespace keepward {

/// The stages of a frame, in order.
enum class Phase {
  Devices,     ///< Device events become device state.
  Actions,     ///< Input actions are evaluated.
  AfterInput,  ///< The after-input notice.
  Pointer,     ///< Pointer, selection and navigation notices.
  Start,       ///< Components start.
  FixedStep,   ///< Components take a fixed step; this and the next run 0 or more times.
  Physics,     ///< Bodies move and contacts are reported.
  Update,      ///< Components update.
  Navigation,
  Routines,
  Animation,
  Tweens,
  Particles,
  LateUpdate,  ///< Components update late.
  Layout,
  Audio,
  Drawing,
  EndOfFrame,  ///< Followed by destruction and scene changes.
  Count
};

/// A service of which each `World` has one, made by the first `World::Get<T>()`. Within a phase
/// systems run in the order they were made, after the components. They outlive the scenes.
class System : public Object {
 protected:
  System() = default;
  System(std::initializer_list<Phase> runsIn) {
    for (Phase phase : runsIn) phaseBits |= 1u << static_cast<int>(phase);
  }

 private:
  friend class World;
  virtual void Run(Phase) {}

  unsigned phaseBits = 0;
};

}  // namespace keepward
