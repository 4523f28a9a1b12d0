#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Composes the waves of a level and sends them down the paths.
/// TODO: all of that; so far it only knows which wave it is.
class WaveManager : public Component {
 public:
  static inline Ref<WaveManager> Instance;

  bool IsFirstWave() const { return WaveNumber == 1 || isFirstWave; }
  bool IsLastWave() const { return WaveNumber == totalWavesNumber; }

  /// How many waves of this level have started.
  int WaveNumber = 0;
  int totalWavesNumber = 0;

 protected:
  void Awake() override { Instance = this; }

  bool isFirstWave = false;
};

}  // namespace keepward
