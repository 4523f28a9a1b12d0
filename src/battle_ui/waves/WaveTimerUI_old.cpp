/*
 * Keeps its own countdown, reloaded from the wave manager on each announcement and run down frame
 * by frame to fill an image.
 */
#include "battle_ui/waves/WaveTimerUI_old.h"

#include "enemies/WaveManager.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"

namespace keepward {

void WaveTimerUI_old::Awake() {
  waveManager = FindOfType<WaveManager>();
  if (waveManager) {
    waveManager->OnNextWaveSet.Subscribe(this, &WaveTimerUI_old::UpdateWaveManager_OnNextWaveSet);
  }
  if (const auto picture = GetObject()->Find("Mask/Image")) image = picture->GetComponent<Image>();
  // The event tells only of later waves, so the current countdown is read here once.
  UpdateWaveManager_OnNextWaveSet();
}

void WaveTimerUI_old::UpdateWaveManager_OnNextWaveSet() {
  if (!waveManager) return;
  total = waveManager->GetNextWaveSpawnTimer();
  timeLeft = total;
}

void WaveTimerUI_old::Update() {
  // The frame that crosses zero still draws, so the image fills up before updates stop.
  if (timeLeft <= 0) return;
  timeLeft -= Time::Delta();
  if (image && total > 0) image->SetFillAmount(1 - timeLeft / total);
}

}  // namespace keepward
