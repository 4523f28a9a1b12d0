#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class SettingsManager;

/// Keeps the mouse inside the game's window while the player asks for that.
class CursorController final : public Component {
 public:
  void ToggleCursorLock();

 private:
  void Awake() override;
  void Start() override { ToggleCursorLock(); }

  Ref<SettingsManager> settingsManager;
};

}  // namespace keepward
