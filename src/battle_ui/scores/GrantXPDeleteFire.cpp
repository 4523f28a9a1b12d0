/*
 * Shows a panel over the paused game while the mastery bar takes in the XP, and holds the caller's
 * action until the button is pressed. Start hides the panel, so a grant has to come after it to
 * stay visible.
 */
#include "battle_ui/scores/GrantXPDeleteFire.h"

#include "battle_ui/scores/MasteryLevelUI.h"
#include "engine/ui/widgets/Button.h"

namespace keepward {

void GrantXPDeleteFire::Start() {
  if (panelTransform) {
    if (const Ref<SceneObject> button = panelTransform->Find("Panel/ContinueBtn")) {
      if (const auto pressable = button->GetComponent<Button>()) {
        pressable->OnClick.Subscribe(this, &GrantXPDeleteFire::Continue);
      }
    }
    panelTransform->SetActive(false);
  }
}

void GrantXPDeleteFire::GrantXP(int xp, std::function<void()> onContinueAction) {
  if (panelTransform) panelTransform->SetActive(true);
  Time::SetScale(0);
  _onContinueAction = std::move(onContinueAction);
  if (masteryLevelUI) {
    masteryLevelUI->StartRoutine(masteryLevelUI->ProvideMasteryXPCoroutine(xp));
  }
}

void GrantXPDeleteFire::Continue() {
  Time::SetScale(1);
  if (panelTransform) panelTransform->SetActive(false);
  // The action is taken out before it runs, so a second press runs nothing.
  if (const auto action = std::exchange(_onContinueAction, {})) action();
}

}  // namespace keepward
