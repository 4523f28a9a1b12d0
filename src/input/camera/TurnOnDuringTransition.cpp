/*
 * Keeps the camera on its own object off from Start, switches it on when the run's transition
 * phase starts and off when a level phase starts; without a RunManager at Start nothing switches
 * it on.
 */
#include "input/camera/TurnOnDuringTransition.h"

#include "engine/graphics/Camera.h"
#include "run/RunManager.h"

namespace keepward {

void TurnOnDuringTransition::Start() {
  goCamera = GetComponent<Camera>();
  SetCameraEnabled(false);
  if (const Ref<RunManager> run = RunManager::Instance) {
    run->OnStartTransitionPhase.Subscribe(this, [this] { SetCameraEnabled(true); });
    run->OnStartLevelPhase.Subscribe(this, [this] { SetCameraEnabled(false); });
  }
}

void TurnOnDuringTransition::SetCameraEnabled(bool enabled) {
  if (goCamera) goCamera->SetEnabled(enabled);
}

}  // namespace keepward
