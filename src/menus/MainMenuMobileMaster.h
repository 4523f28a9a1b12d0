#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Serves touches in the main menu, where the battle's touch layer is absent: a finger lifted
/// anywhere but on a tooltip's own trigger closes the tooltips. It does nothing unless the scene
/// says that the device is a phone. Like the battle's, it shows what only fingers need and hides
/// what they have no use for.
class MainMenuMobileMaster final : public Component {
 public:
  bool isMobile = false;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  DESIGNER_FIELDS(MainMenuMobileMaster, isMobile)
};

}  // namespace keepward
