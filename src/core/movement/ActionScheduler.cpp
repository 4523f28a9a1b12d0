/*
 * Cancels the old action before it stores the new one; null leaves the unit with none.
 */
#include "core/movement/ActionScheduler.h"

namespace keepward {

void ActionScheduler::StartAction(Ref<IAction> action) {
  if (action == currentAction) return;
  if (currentAction) currentAction->Cancel();
  currentAction = action;
}

}  // namespace keepward
