/*
 * Toggles the book's panel on the show-book input, the close button or cancel, and raises an event
 * each way for whoever listens. `isOpen` alone decides whether `OpenCloseUI` opens or closes, and
 * it is changed before the event goes out.
 */
#include "battle_ui/book/RunMenuUI.h"

#include "core/scenes/LevelInitializer.h"
#include "engine/scene/Find.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "input/UIManager.h"

namespace keepward {

void RunMenuUI::Awake() {
  isOpen = false;
  panel = Owner().Find("Panel");
  if (const auto close = panel ? panel->Find("CloseButton") : nullptr) {
    if (const auto button = close->GetComponent<Button>()) {
      button->OnClick.Subscribe(this, &RunMenuUI::OpenCloseUI);
    }
  }
  managerUI = FindOfType<UIManager>();
}

void RunMenuUI::Start() {
  if (const auto input = GameInput::Instance) {
    input->OnShowBookAction.Subscribe(this, &RunMenuUI::OpenCloseUI);
    input->OnCancelUIAction.Subscribe(this, &RunMenuUI::HandleCancel);
  }
  if (panel) panel->SetActive(isOpen);
}

void RunMenuUI::HandleCancel() {
  // Needs the test, because `OpenCloseUI` toggles: cancel on a closed book would open it.
  if (isOpen) OpenCloseUI();
}

void RunMenuUI::OpenCloseUI() {
  if (isOpen) {
    isOpen = false;
    if (panel) panel->SetActive(false);
    OnCloseUI.Raise();
    return;
  }
  // Before the level is set up the hero has nothing to show.
  const auto level = LevelInitializer::Instance;
  if (!level || !level->IsInitialized) return;
  isOpen = true;
  if (panel) panel->SetActive(true);
  Time::SetScale(0);
  OnOpenUI.Raise();
}

void RunMenuUI::OnOpenRunMenu() {
  const auto level = LevelInitializer::Instance;
  if (!level || !level->IsInitialized) return;
  const bool otherPanelOpen = managerUI && managerUI->IsInUI();
  // An open book passes even when `IsInUI` is true, so the button can still close it.
  if (otherPanelOpen && !isOpen) return;
  OpenCloseUI();
}

}  // namespace keepward
