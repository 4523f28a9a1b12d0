/*
 * Plays the passage between two maps in one routine, waiting on the game's state before each delay
 * so that the delay counts from a settled moment.
 */
#include "devtools/TransitionPreview.h"

#include "core/scenes/LevelInitializer.h"
#include "engine/scene/Find.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "run/maps/GenerateTransitionScreen.h"

namespace keepward {

Routine TransitionPreview::Preview() {
  co_await Until([] {
    const auto level = FindOfType<LevelInitializer>();
    return level && level->IsInitialized && PhaseTransitionsManager::Instance &&
           !PhaseTransitionsManager::Instance->IsFading();
  });
  const Ref<RunManager> run = RunManager::Instance;
  if (wonMapN > 1) {
    // The map number is set first, so that it is in place when the screen is set up.
    run->MapN = wonMapN;
    if (const auto screen = FindOfType<GenerateTransitionScreen>()) screen->SetUpTransitionScreen();
  }
  co_await RealSeconds(leaveAfter);
  PhaseTransitionsManager::Instance->TransitionToShopPhase();
  if (chooseAfter <= 0) co_return;
  // The choice waits until the map options have finished generating.
  co_await Until([run] { return run->Phase == PhaseType::Transition && !run->IsGeneratingMaps(); });
  co_await RealSeconds(chooseAfter);
  run->SetChosenMapIdx(choice);
}

}  // namespace keepward
