#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

/// Answers what the player chose in the settings panel.
/// TODO: keep one row for each setting, bound to its control and stored in the preferences; until
/// then the scene sets the values. Open and close the panel.
class SettingsManager final : public Component, public IModalPanel {
 public:
  static inline Ref<SettingsManager> Instance;

  bool ShouldSpawnDamagePopups() const { return showDamagePopups; }
  /// How many obstacles a map gets, 1 being the usual amount.
  /// TODO: the row "ObstaclesAmount".
  float GetObstaclesQuantityProb() const { return obstaclesAmount; }

  /// Whether the level camera always follows the hero.
  bool ShouldCameraFollowPlayer() const { return followHeroCamera; }
  /// The share of the way to the hero that the camera covers in a frame.
  float GetCameraFollowSpeed() const { return cameraFollowSpeed; }
  /// World units a second of the camera's scrolling.
  float GetCameraScrollSpeed() const { return panSpeed; }
  float GetCameraZoomStrength() const { return zoomSpeed; }
  /// Scales every shake of the camera.
  float GetCameraShakeStrength() const { return screenShake; }
  /// Whether the tower menu pauses the game.
  bool ShouldAutoPauseTowerUI() const { return autoPauseTowerUI; }
  /// Whether the mouse is kept inside the game's window.
  bool ShouldLockCursor() const { return lockCursor; }

  /// Raised whenever a setting changed, so that those that keep a value read it again.
  Event<> OnPreferenceChanged;
  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  bool showDamagePopups = true;
  float obstaclesAmount = 1;
  bool followHeroCamera = false;
  float cameraFollowSpeed = 1;
  float panSpeed = 1;
  float zoomSpeed = 1;
  float screenShake = 1;
  bool autoPauseTowerUI = false;
  bool lockCursor = false;

 private:
  void Awake() override { Instance = this; }

  DESIGNER_FIELDS(SettingsManager, showDamagePopups, obstaclesAmount, followHeroCamera,
                  cameraFollowSpeed, panSpeed, zoomSpeed, screenShake, autoPauseTowerUI,
                  lockCursor)
};

}  // namespace keepward
