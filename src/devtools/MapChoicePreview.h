#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace keepward {

/// Shows the map choice of a run scene for a picture: once the first map stands, it moves the run
/// on to the transition, waits for the options to be generated, and opens the choice with one
/// option selected. It acts only where a scene holds it.
class MapChoicePreview final : public Component {
 public:
  int selected = 0;
  /// The map that the choice leads to; the run stands on the one before.
  int mapN = 2;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(MapChoicePreview, selected, mapN)
};

}  // namespace keepward
