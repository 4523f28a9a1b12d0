#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Answers what the player chose in the settings panel.
/// TODO: keep one row for each setting, bound to its control and stored in the preferences.
class SettingsManager final : public Component {
 public:
  bool ShouldSpawnDamagePopups() const { return showDamagePopups; }
  /// How many obstacles a map gets, 1 being the usual amount.
  /// TODO: the row "ObstaclesAmount".
  float GetObstaclesQuantityProb() const { return obstaclesAmount; }

 private:
  bool showDamagePopups = true;
  float obstaclesAmount = 1;

  DESIGNER_FIELDS(SettingsManager, showDamagePopups, obstaclesAmount)
};

}  // namespace keepward
