#pragma once

#include "enemies/WaveManager.h"

namespace keepward {

/// A wave manager for trying squads out, put in a scene by hand in place of the real one: its
/// single wave brings every listed squad from the first path.
class WaveSpawnAllSquads final : public WaveManager {
 public:
  void SetNextWave() override;

  std::vector<std::string> spawnSquads;
  float minDifficulty = 0;
  float maxDifficulty = 9999999;

 protected:
  void Start() override;

  DESIGNER_FIELDS(WaveSpawnAllSquads, minDifficulty, maxDifficulty)
};

}  // namespace keepward
