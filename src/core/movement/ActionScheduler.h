#pragma once

#include "core/movement/IAction.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Holds a unit's one current action, and cancels it when another starts.
class ActionScheduler final : public Component {
 public:
  /// Starting the action that is already current does nothing.
  void StartAction(Ref<IAction> action);
  void StartActionNoCancel(Ref<IAction> action) { currentAction = action; }
  void CancelCurrentAction() { StartAction(nullptr); }

 private:
  Ref<IAction> currentAction;
};

}  // namespace keepward
