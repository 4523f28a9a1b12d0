#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Camera;
class SettingsManager;

/// Scales the shakes of its camera by the player's screen-shake setting.
class CameraShakeSettings final : public Component {
 public:
  static inline Ref<CameraShakeSettings> Instance;

 private:
  void Awake() override;
  void ApplySetting();

  Ref<SettingsManager> _settingsManager;
  Ref<Camera> _cameraShaker;
};

}  // namespace keepward
