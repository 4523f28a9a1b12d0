#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Image;
class WaveManager;

/// The first spawn indicator's countdown, before the interface's timers shared a base: the image
/// fills as the next wave draws near. Nothing places it any more.
class WaveTimerUI_old final : public Component {
 public:
  /// Starts again from the coming wave's countdown.
  void UpdateWaveManager_OnNextWaveSet();

 private:
  void Awake() override;
  void Update() override;

  Ref<WaveManager> waveManager;
  Ref<Image> image;
  float total = 0;
  float timeLeft = 0;
};

}  // namespace keepward
