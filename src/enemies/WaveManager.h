#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Composes the waves of a level and sends them down the paths.
/// TODO: all of that; so far it only knows which wave it is.
class WaveManager : public Component {
 public:
  static inline Ref<WaveManager> Instance;

  /// Sets the level's waves up and counts the first one down; without `startFromBeginning`, the
  /// restored wave. TODO: the set-up, composition and countdown.
  virtual void InitiateSpawnWaves(bool /*startFromBeginning*/) {}
  /// Composes the next wave and counts it down. TODO: the composition and countdown.
  virtual void SetSpawnNextWave() {}

  bool IsFirstWave() const { return WaveNumber == 1 || isFirstWave; }
  bool IsLastWave() const { return WaveNumber == totalWavesNumber; }

  /// How many waves of this level have started.
  int WaveNumber = 0;
  int totalWavesNumber = 0;

  /// Every location of the wave has spawned its last enemy.
  Event<> OnWaveSpawned;
  /// A wave with the map's boss has been composed.
  Event<> OnBossWaveSet;

 protected:
  void Awake() override { Instance = this; }

  bool isFirstWave = false;
};

}  // namespace keepward
