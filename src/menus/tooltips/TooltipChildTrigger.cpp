/*
 * Keeps a list of the tooltip triggers below its element and repeats each pointer or selection
 * notice to them. The list is gathered once, on waking or at the first notice, and stays until
 * ResetChildren gathers it anew, which is needed after triggers are added below.
 */
#include "menus/tooltips/TooltipChildTrigger.h"

#include "core/util/CustomDebug.h"

namespace keepward {

void TooltipChildTrigger::Awake() { Collect(); }

void TooltipChildTrigger::Collect() {
  if (_isInitialized) return;
  _isInitialized = true;
  _childTooltipTriggers.clear();
  for (const Ref<TooltipTrigger>& trigger :
       Owner().GetComponentsInChildren<TooltipTrigger>(Inactive::Include)) {
    // The search can also return a trigger on this same object, which is not one of its children.
    if (trigger->GetObject() != GetObject()) _childTooltipTriggers.push_back(trigger);
  }
  CustomDebug::Log("{} forwards to {} tooltips", Owner().Name(), _childTooltipTriggers.size());
}

void TooltipChildTrigger::ResetChildren() {
  _isInitialized = false;
  Collect();
}

template <class Call>
void TooltipChildTrigger::Forward(std::string_view notice, Call call) {
  Collect();
  CustomDebug::Log("{} on {}", notice, Owner().Name());
  for (const Ref<TooltipTrigger>& child : _childTooltipTriggers) {
    // Inactive triggers are collected too, so one that is gone or disabled is logged and passed
    // over, and the rest still get the notice.
    if (!child || !child->IsEnabled()) {
      CustomDebug::LogBug(fmt::format("Null or disabled TooltipTrigger found on {}",
                                      child ? child->GetObject()->Name() : Owner().Name()));
      continue;
    }
    call(*child);
  }
}

void TooltipChildTrigger::OnPointerEnter(const PointerEvent& event) {
  Forward("Pointer enter", [&](TooltipTrigger& child) { child.OnPointerEnter(event); });
}

void TooltipChildTrigger::OnPointerExit(const PointerEvent& event) {
  Forward("Pointer exit", [&](TooltipTrigger& child) { child.OnPointerExit(event); });
}

void TooltipChildTrigger::OnSelect() {
  // OnSelect would hide the tooltips opened before it, so each child would close its sibling's;
  // OnSelectChild leaves them.
  Forward("Select", [](TooltipTrigger& child) { child.OnSelectChild(); });
}

void TooltipChildTrigger::OnDeselect() {
  Forward("Deselect", [](TooltipTrigger& child) { child.OnDeselect(); });
}

void TooltipChildTrigger::OnPointerDown(const PointerEvent&) {
  Forward("Pointer down", [](TooltipTrigger& child) { child.OnPointerDownChild(); });
}

void TooltipChildTrigger::OnPointerUp(const PointerEvent& event) {
  Forward("Pointer up", [&](TooltipTrigger& child) { child.OnPointerUp(event); });
}

}  // namespace keepward
