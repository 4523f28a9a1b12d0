/*
 * Shows the waves still to come in a panel that a button opens and closes. When the waves start,
 * the rows are drawn through `DrawWaveEnemiesBox`, and each time the next wave is set, the surplus
 * ones are removed. Both paths and the toggle finish by updating the note for an empty list.
 */
#include "battle_ui/waves/FutureWavesUI.h"

#include "battle_ui/waves/DrawWaveEnemiesBox.h"
#include "enemies/WaveManager.h"
#include "engine/scene/Find.h"
#include "engine/ui/widgets/Button.h"

namespace keepward {

void FutureWavesUI::Awake() {
  if (toggleOpenCloseUI) {
    toggleOpenCloseUI->OnClick.Subscribe(this, &FutureWavesUI::ToggleOpenCloseUI);
  }
  waveManager = FindOfType<WaveManager>();
  if (waveManager) {
    waveManager->OnWavesStarting.Subscribe(this, &FutureWavesUI::SetUpAllFutureWavesDisplay);
    waveManager->OnNextWaveSet.Subscribe(this, &FutureWavesUI::HandleNextWaveSet);
  }
}

// Toggling once brings the icons, the panel and the note in line with `_isUIOpen`.
void FutureWavesUI::Start() { ToggleOpenCloseUI(); }

void FutureWavesUI::ToggleOpenCloseUI() {
  _isUIOpen = !_isUIOpen;
  if (openFutureWavesIcon) openFutureWavesIcon->SetActive(!_isUIOpen);
  if (closeFutureWavesIcon) closeFutureWavesIcon->SetActive(_isUIOpen);
  if (futureWavesPanel) futureWavesPanel->SetActive(_isUIOpen);
  UpdateNoFutureWavesNote();
  OnToggleOpenCloseUI.Raise();
}

void FutureWavesUI::SetUpAllFutureWavesDisplay() {
  const auto box =
      futureWavesPanel ? futureWavesPanel->GetComponent<DrawWaveEnemiesBox>() : nullptr;
  if (box) box->RedrawWaveEnemiesPanel();
  UpdateNoFutureWavesNote();
}

int FutureWavesUI::RowCount() const {
  if (!futureWavesPanel) return 0;
  int rows = 0;
  for (const Ref<SceneObject>& row : futureWavesPanel->Children()) {
    if (!row->IsDoomed()) ++rows;
  }
  return rows;
}

// Keeps one row for each wave after the coming one. Rows that a redraw in this same frame has
// already doomed are not counted: they go at the end of the frame anyway.
void FutureWavesUI::HandleNextWaveSet() {
  if (!futureWavesPanel || !waveManager) return;
  const int coming = waveManager->WaveNumber + 1;
  const int after = std::max(waveManager->totalWavesNumber - coming, 0);
  int surplus = RowCount() - after;
  // Rows are removed from the front, where the earliest waves stand. With 10 waves in total and
  // `WaveNumber` at 3, the coming wave is 4 and 6 rows should remain, so 7 rows lose their first.
  for (const Ref<SceneObject>& row : futureWavesPanel->Children()) {
    if (surplus <= 0) break;
    if (row->IsDoomed()) continue;
    Destroy(row);
    --surplus;
  }
  UpdateNoFutureWavesNote();
}

void FutureWavesUI::UpdateNoFutureWavesNote() {
  if (noFutureWavesNote) noFutureWavesNote->SetActive(_isUIOpen && RowCount() == 0);
}

}  // namespace keepward
