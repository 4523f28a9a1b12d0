#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class ProceduralMapsGenerator;

/// Placed in a scene by hand to look at maps: when it starts, it generates the map of an option,
/// plays it as the level's map would be, and frames the main camera on it.
class MapPreview final : public Component {
 public:
  Ref<ProceduralMapsGenerator> generator;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(MapPreview, generator)
};

}  // namespace keepward
