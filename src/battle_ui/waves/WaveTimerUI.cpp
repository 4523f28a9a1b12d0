/*
 * Restarts a countdown whenever the wave manager announces a next wave, and turns its remaining
 * share into an image's fill.
 */
#include "battle_ui/waves/WaveTimerUI.h"

#include "enemies/WaveManager.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"

namespace keepward {

void WaveTimerUI::Awake() {
  waveManager = FindOfType<WaveManager>();
  if (waveManager) {
    waveManager->OnNextWaveSet.Subscribe(this, &WaveTimerUI::UpdateWaveManager_OnNextWaveSet);
  }
  if (timerImage) timerImage->SetFillAmount(0);
}

void WaveTimerUI::UpdateWaveManager_OnNextWaveSet() {
  if (!waveManager) return;
  StartTimer(waveManager->GetNextWaveSpawnTimer());
  if (timerImage) timerImage->SetFillAmount(0);
}

void WaveTimerUI::OnTickUpdates() {
  // With an `eventTimer` of 20 and a `timerCurrent` of 5, the fill is 1 - 5 / 20 = 0.75.
  if (timerImage) timerImage->SetFillAmount(1 - timerCurrent / eventTimer);
}

}  // namespace keepward
