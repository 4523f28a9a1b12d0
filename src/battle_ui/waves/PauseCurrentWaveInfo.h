#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class LevelManager;
class WaveManager;

/// The pause menu's panel of the coming wave, or of the wave coming in: a slot for each kind of
/// enemy with its count, the bosses in larger slots that tell of their weapon and skills, as on the
/// HUD's next-wave box. That box is hidden while the pause menu is up, and shown again afterwards
/// if it was shown before. The panel shows from a level's first announcement until the level is
/// won.
class PauseCurrentWaveInfo final : public Component {
 public:
  void ShowUI();
  /// Hides the panel and the HUD's next-wave box.
  void HideUI();
  /// One slot for each kind of enemy of the announced wave.
  void RedrawWaveEnemiesPanel();

  /// Shown and hidden as the level goes; the component's own object if none.
  Ref<SceneObject> panel;
  Template enemySlotTemplate;
  Template bossSlotTemplate;
  Ref<SceneObject> slotContainer;
  /// The box of the HUD's `WaveInfoUI`.
  Ref<SceneObject> battleUIWaveInfo;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void HandleNextWaveSet();

  Ref<WaveManager> waveManager;
  Ref<LevelManager> levelManager;
  bool _wasBattleUIWaveInfoActive = false;
  /// Whether the box was hidden at the last enabling, and so is owed its state back. The enabling
  /// as the scene loads, before the pause menu hides itself, is not an opening of the menu.
  bool _hidBattleUIWaveInfo = false;

  DESIGNER_FIELDS(PauseCurrentWaveInfo, panel, enemySlotTemplate, bossSlotTemplate, slotContainer,
                  battleUIWaveInfo)
};

}  // namespace keepward
