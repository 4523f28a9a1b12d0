#include "input/camera/CameraShakeSettings.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Find.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {

void CameraShakeSettings::Awake() {
  Instance = this;
  _cameraShaker = GetComponent<Camera>();
  _settingsManager = FindOfType<SettingsManager>();
  // The settings announce themselves once they are loaded, which applies the value at start.
  if (_settingsManager) {
    _settingsManager->OnPreferenceChanged.Subscribe(this, &CameraShakeSettings::ApplySetting);
  }
}

void CameraShakeSettings::ApplySetting() {
  if (_cameraShaker && _settingsManager) {
    _cameraShaker->shakeMultiplier = _settingsManager->GetCameraShakeStrength();
  }
}

}  // namespace keepward
