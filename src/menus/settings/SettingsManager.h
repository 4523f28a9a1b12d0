#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Answers what the player chose in the settings panel.
/// TODO: keep one row for each setting, bound to its control and stored in the preferences; until
/// then the scene sets the values.
class SettingsManager final : public Component {
 public:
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

  /// Raised whenever a setting changed, so that those that keep a value read it again.
  Event<> OnPreferenceChanged;

  bool showDamagePopups = true;
  float obstaclesAmount = 1;
  bool followHeroCamera = false;
  float cameraFollowSpeed = 1;
  float panSpeed = 1;
  float zoomSpeed = 1;
  float screenShake = 1;

 private:
  DESIGNER_FIELDS(SettingsManager, showDamagePopups, obstaclesAmount, followHeroCamera,
                  cameraFollowSpeed, panSpeed, zoomSpeed, screenShake)
};

}  // namespace keepward
