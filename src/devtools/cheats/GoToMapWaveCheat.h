#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// A developer's jump into the middle of a run: under `--developer` and with `overrideMapWave`,
/// the level starts at map `map` and wave `wave`, with the scene's build given for that map and
/// some Gold. Without `--developer` the cheat switches its object off.
class GoToMapWaveCheat final : public Component {
 public:
  bool overrideMapWave = false;
  int map = 1;
  /// The first wave to be played, from 1.
  int wave = 1;

 private:
  void Start() override;

  DESIGNER_FIELDS(GoToMapWaveCheat, overrideMapWave, map, wave)
};

}  // namespace keepward
