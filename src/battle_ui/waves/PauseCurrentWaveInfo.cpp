/*
 * Rebuilds a panel of enemy slots each time the wave manager announces a wave, borrowing the slot
 * set-up of `WaveLocationEnemiesUI` for common enemies and of `WaveInfoUI` for bosses. Enabling
 * hides the HUD's box and disabling puts back the state it had, so the two must stay a pair.
 * `HideUI` runs at start and when the level is completed.
 */
#include "battle_ui/waves/PauseCurrentWaveInfo.h"

#include "battle_ui/waves/WaveInfoUI.h"
#include "battle_ui/waves/WaveLocationEnemiesUI.h"
#include "core/scenes/LevelInitializer.h"
#include "core/util/Helpers.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/scene/Find.h"
#include "run/LevelManager.h"

namespace keepward {

void PauseCurrentWaveInfo::Awake() {
  if (!panel) panel = GetObject();
  waveManager = FindOfType<WaveManager>();
  if (waveManager) {
    waveManager->OnNextWaveSet.Subscribe(this, &PauseCurrentWaveInfo::HandleNextWaveSet);
  }
  levelManager = FindOfType<LevelManager>();
  if (levelManager) levelManager->OnLevelCompleted.Subscribe(this, &PauseCurrentWaveInfo::HideUI);
}

void PauseCurrentWaveInfo::Start() { HideUI(); }

void PauseCurrentWaveInfo::OnEnable() {
  // Cleared before the early returns, so that an enabling that hides nothing leaves nothing for
  // `OnDisable` to put back.
  _hidBattleUIWaveInfo = false;
  if (!battleUIWaveInfo) return;
  const auto level = LevelInitializer::Instance;
  if (!level || !level->IsInitialized) return;
  // Must be read before the box is turned off, or `OnDisable` would put back the hidden state.
  _wasBattleUIWaveInfoActive = battleUIWaveInfo->IsActiveSelf();
  battleUIWaveInfo->SetActive(false);
  _hidBattleUIWaveInfo = true;
}

void PauseCurrentWaveInfo::OnDisable() {
  if (!_hidBattleUIWaveInfo || !battleUIWaveInfo) return;
  _hidBattleUIWaveInfo = false;
  battleUIWaveInfo->SetActive(_wasBattleUIWaveInfoActive);
}

void PauseCurrentWaveInfo::ShowUI() {
  if (panel) panel->SetActive(true);
}

void PauseCurrentWaveInfo::HideUI() {
  if (panel) panel->SetActive(false);
  // The box goes last, so it ends hidden even if closing the panel sets off `OnDisable`, which may
  // show it.
  if (battleUIWaveInfo) battleUIWaveInfo->SetActive(false);
}

void PauseCurrentWaveInfo::HandleNextWaveSet() {
  ShowUI();
  RedrawWaveEnemiesPanel();
}

void PauseCurrentWaveInfo::RedrawWaveEnemiesPanel() {
  if (!slotContainer || !waveManager) return;
  Helpers::DeleteChildren(slotContainer);
  for (const auto& [enemy, count] : waveManager->GetWaveEnemiesQuantityDict()) {
    if (!enemy) continue;
    if (!enemy->IsBoss()) {
      WaveLocationEnemiesUI::SetupEnemySlot(*Instantiate(enemySlotTemplate, slotContainer), enemy,
                                            count);
    } else {
      WaveInfoUI::SetupBossSlot(*Instantiate(bossSlotTemplate, slotContainer), enemy);
    }
  }
}

}  // namespace keepward
