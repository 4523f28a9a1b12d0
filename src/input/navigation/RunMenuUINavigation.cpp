#include "input/navigation/RunMenuUINavigation.h"

#include "battle_ui/book/HeroStatsUI.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/widgets/Selectable.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {

void RunMenuUINavigation::Awake() {
  MenuUINavigation::Awake();
  heroStats = FindOfType<HeroStatsUI>(Inactive::Include);
  if (heroStats) {
    heroStats->OnSwitchMainSecondaryStats.Subscribe(this,
                                                    &RunMenuUINavigation::HandleStatsPageSwitched);
  }
}

void RunMenuUINavigation::OnDestroy() {
  if (heroStats) heroStats->OnSwitchMainSecondaryStats.Unsubscribe(this);
}

void RunMenuUINavigation::HandleStatsPageSwitched() {
  if (IsTouchDevice() || !Owner().IsActiveInHierarchy()) return;
  StartRoutine(InitializeNavigationAndGraph(true, false));
}

void RunMenuUINavigation::RegisterExtraButtonsHierarchy() {
  // The listed first element is selected first.
  RegisterExtraSelectables(false);
  // A control's own tooltip is read when the control is selected, and a filler of several
  // tooltips stands for the triggers below it.
  std::vector<Ref<TooltipTrigger>> triggers;
  for (const Ref<TooltipTrigger>& trigger : GetComponentsInChildren<TooltipTrigger>()) {
    const SceneObject& element = *trigger->GetObject();
    if (element.GetComponent<Selectable>() || element.GetComponent<MultiTooltipsFiller>()) continue;
    triggers.push_back(trigger);
  }
  RegisterTooltipTriggers(triggers);
}

bool RunMenuUINavigation::MayMoveVertically(Vec2 from, Vec2 to) const {
  const float middle = Screen::Width() * 0.5f;
  return (from.x < middle) == (to.x < middle);
}

}  // namespace keepward
