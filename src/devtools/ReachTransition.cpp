/*
 * Steps a run forward by waiting for map generation, starting the next phase and waiting again.
 */
#include "devtools/ReachTransition.h"

#include "run/RunManager.h"

namespace keepward {

Routine ReachTransition(int mapN) {
  while (!RunManager::Instance || RunManager::Instance->IsGeneratingMaps()) co_await NextFrame();
  co_await NextFrame();
  // For `mapN` 2 the run is put on map 1 before the phase moves on.
  RunManager::Instance->MapN = mapN - 1;
  RunManager::Instance->NextPhase();
  while (RunManager::Instance->IsGeneratingMaps()) co_await NextFrame();
  co_await NextFrame();
}

}  // namespace keepward
