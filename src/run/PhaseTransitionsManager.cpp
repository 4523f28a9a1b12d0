#include "run/PhaseTransitionsManager.h"

#include "run/RunManager.h"

namespace keepward {

void PhaseTransitionsManager::TransitionToShopPhase() { RunManager::Instance->MoveToShopPhase(); }

void PhaseTransitionsManager::TransitionOutTransitionPhase() {
  RunManager::Instance->MoveToLevelPhase();
}

}  // namespace keepward
