#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Image;
class Text;
class WaveManager;

/// The bar of the wave that is coming out, with "Wave 3/5", from the wave's start until the next
/// one is announced. It fills over the time the wave takes to spawn.
class WaveProgressUI final : public Component {
 public:
  Ref<Image> _currentWaveProgressBar;
  Ref<Text> _currentWaveText;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void HandleWaveStarted();
  void Hide() { GetObject()->SetActive(false); }

  Ref<WaveManager> waveManager;
  float _timeToFinishSpawning = 0;

  DESIGNER_FIELDS(WaveProgressUI, _currentWaveProgressBar, _currentWaveText)
};

}  // namespace keepward
