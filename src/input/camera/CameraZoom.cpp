/*
 * Drives the orthographic size of the camera on its own object. Each frame Update turns keys and
 * wheel into one amount, and ZoomCamera applies it within the limits and raises OnZoomInOut. The
 * map-driven methods write the size directly and raise nothing. The size is half the height of the
 * world in view, which is why the limits are worked out with a factor of 2.
 */
#include "input/camera/CameraZoom.h"

#include "core/util/CustomDebug.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/UiRect.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {

float CameraZoom::HeightInPixels(const Ref<SceneObject>& bar) {
  // An overlay's world units are the screen's pixels.
  return bar ? UiRect::Of(bar)->WorldBounds().Size().y : 0;
}

void CameraZoom::Awake() {
  mainCamera = GetComponent<Camera>();
  maxZoom = maxZoomGlobal;
  uiTopHeightPixels = HeightInPixels(topBarRectTransform);
  managerUI = FindOfType<UIManager>();
  _settingsManager = FindOfType<SettingsManager>();
  if (_settingsManager) {
    _settingsManager->OnPreferenceChanged.Subscribe(this, &CameraZoom::ReadSettings);
  }
}

void CameraZoom::Start() {
  ReadSettings();
  _targetZoom = GetSize();
}

void CameraZoom::ReadSettings() {
  if (_settingsManager) _zoomStrength = _settingsManager->GetCameraZoomStrength();
}

float CameraZoom::GetSize() const { return mainCamera ? mainCamera->orthographicSize : 0; }

void CameraZoom::SetSize(float size) {
  if (mainCamera) mainCamera->orthographicSize = size;
}

float CameraZoom::Clamp(float size) const {
  if (size < minZoom) return minZoom;
  return size > maxZoom ? maxZoom : size;
}

void CameraZoom::ReCalculateMapMaxZoom(float mapWidth, float mapHeight) {
  Vec2 safe = Screen::Size();
  if (managerUI && managerUI->GetSafeArea()) {
    safe = UiRect::Of(managerUI->GetSafeArea())->WorldBounds().Size();
  }
  // The size at which the map's width fills the safe area: a map 16 wide in 1920 by 1080 gives 16
  // / 3.56 = 4.5.
  const float widthFit = mapWidth / (2 * safe.x / safe.y);
  // The top bar covers world too, so its pixels become world units at the current size and are
  // added to the map. At size 5 on a screen 1080 high, 150 pixels are 1.39 units, so a map 8 high
  // needs 4.69.
  const float heightFit =
      (uiTopHeightPixels * 2 * GetSize() / static_cast<float>(Screen::Height()) + mapHeight) / 2;
  // The larger fit shows the map both ways: 4.5 and 4.69 give 4.69, under the default cap of 6.5.
  maxZoom = std::min(maxZoomGlobal, std::max(widthFit, heightFit));
  SetSize(Clamp(GetSize()));
}

void CameraZoom::ForceMaxZoom() { SetSize(maxZoom); }

void CameraZoom::ForceMapZoom() { SetSize(0.75f * maxZoom); }

void CameraZoom::ZoomCamera(float zoomAmount) {
  SetSize(Clamp(GetSize() - zoomAmount));
  _targetZoom = GetSize();
  OnZoomInOut.Raise();
}

void CameraZoom::Update() {
  // The tower menu leaves the battle in view, so the zoom goes on under it.
  if (managerUI && managerUI->IsInUI() && !managerUI->IsInFakeUI()) return;
  const GameInput* input = GameInput::Instance ? GameInput::Instance.Get() : nullptr;
  const float direction = (input && input->IsZoomingOut() ? 1.0f : 0.0f) -
                          (input && input->IsZoomingIn() ? 1.0f : 0.0f);
  // Held keys grow with the frame's time, while the wheel is added as it turned: a scroll of 1
  // gives 1.5 * 0.5 = 0.75 at the default strength.
  const float keys = Time::RealDelta() * _zoomStrength * direction;
  const float wheel = World::Get<Devices>().WheelScroll();
  const float zoomAmount =
      _zoomStrengthBase * (keys + wheel * _zoomKeyToWheelConversion * _zoomStrength);
  // Without this threshold an idle frame would still log and raise the event.
  if (std::abs(zoomAmount) > 0.001f) {
    CustomDebug::Log("Zooming the camera by {}", zoomAmount);
    ZoomCamera(zoomAmount);
  }
}

}  // namespace keepward
