#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Answers what the player chose in the settings panel.
/// TODO: keep one row for each setting, bound to its control and stored in the preferences.
class SettingsManager final : public Component {
 public:
  bool ShouldSpawnDamagePopups() const { return showDamagePopups; }

 private:
  bool showDamagePopups = true;

  DESIGNER_FIELDS(SettingsManager, showDamagePopups)
};

}  // namespace keepward
