#pragma once

#include "battle_ui/TimerUI.h"

namespace keepward {

class Image;
class WaveManager;

/// The ring of a spawn location's indicator, which fills up as the next wave draws near.
class WaveTimerUI final : public TimerUI {
 public:
  /// Starts again from the coming wave's countdown.
  void UpdateWaveManager_OnNextWaveSet();

  Ref<Image> timerImage;

 private:
  void Awake() override;
  void OnTickUpdates() override;
  void RaiseOnTimerFinished() override {}

  Ref<WaveManager> waveManager;

  DESIGNER_FIELDS(WaveTimerUI, timerImage)
};

}  // namespace keepward
