#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

/// Answers what the player chose in the settings panel.
/// TODO: keep one row for each setting, bound to its control and stored in the preferences; open
/// and close the panel.
class SettingsManager final : public Component, public IModalPanel {
 public:
  static inline Ref<SettingsManager> Instance;

  bool ShouldSpawnDamagePopups() const { return showDamagePopups; }
  /// How many obstacles a map gets, 1 being the usual amount.
  /// TODO: the row "ObstaclesAmount".
  float GetObstaclesQuantityProb() const { return obstaclesAmount; }
  /// TODO: the row "AutoPause".
  bool ShouldAutoPauseTowerUI() const { return autoPauseTowerUI; }
  /// TODO: the row "CursorLock".
  bool ShouldLockCursor() const { return lockCursor; }

  /// After a row changed, after a reset, and once all rows are loaded.
  Event<> OnPreferenceChanged;
  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

 private:
  void Awake() override { Instance = this; }

  bool showDamagePopups = true;
  float obstaclesAmount = 1;
  bool autoPauseTowerUI = false;
  bool lockCursor = false;

  DESIGNER_FIELDS(SettingsManager, showDamagePopups, obstaclesAmount, autoPauseTowerUI, lockCursor)
};

}  // namespace keepward
