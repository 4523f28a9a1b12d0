#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Button;
class WaveManager;

/// The pause menu's list of the waves still to come after the coming one, a row each with the
/// kinds of enemy it brings, drawn by the `DrawWaveEnemiesBox` of its panel. The rows are drawn
/// when a level's waves start and the first goes at each announcement. A button folds the list
/// away and opens it again; it starts folded, and stays as the player leaves it.
class FutureWavesUI final : public Component {
 public:
  void ToggleOpenCloseUI();
  /// Draws a row for every wave of the map.
  void SetUpAllFutureWavesDisplay();

  bool IsUIOpen() const { return _isUIOpen; }
  /// The rows that are not on their way out.
  int RowCount() const;

  /// After every toggle.
  Event<> OnToggleOpenCloseUI;

  Ref<SceneObject> openFutureWavesIcon;
  Ref<SceneObject> closeFutureWavesIcon;
  Ref<Button> toggleOpenCloseUI;
  /// Holds the rows and carries the `DrawWaveEnemiesBox`.
  Ref<SceneObject> futureWavesPanel;
  /// Says that no wave comes after the coming one, in place of an open list with no rows.
  Ref<SceneObject> noFutureWavesNote;

 private:
  void Awake() override;
  void Start() override;

  void HandleNextWaveSet();
  void UpdateNoFutureWavesNote();

  Ref<WaveManager> waveManager;
  bool _isUIOpen = true;

  DESIGNER_FIELDS(FutureWavesUI, openFutureWavesIcon, closeFutureWavesIcon, toggleOpenCloseUI,
                  futureWavesPanel, noFutureWavesNote)
};

}  // namespace keepward
