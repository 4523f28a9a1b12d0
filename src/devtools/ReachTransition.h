#pragma once

#include "engine/scene/Routine.h"

namespace keepward {

/// The start that the previews of the screens between two maps share: once the run's first map
/// stands, it moves the run on to the transition that leads to map `mapN` and waits until the
/// options of that transition are generated, and a frame more.
Routine ReachTransition(int mapN);

}  // namespace keepward
