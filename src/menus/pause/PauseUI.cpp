#include "menus/pause/PauseUI.h"

#include "battle_ui/book/RunMenuUI.h"
#include "core/scenes/LevelInitializer.h"
#include "core/scenes/SceneUtilities.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "menus/ConfirmUI.h"
#include "menus/pause/ButtonsFunctions.h"
#include "menus/settings/SettingsManager.h"
#include "run/LevelManager.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

/// The first object of that name at or below `root`, depth first.
Ref<SceneObject> FindByName(const Ref<SceneObject>& root, std::string_view name) {
  for (const Ref<SceneObject>& child : root->Children()) {
    if (child->Name() == name) return child;
    if (auto found = FindByName(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void PauseUI::Awake() {
  confirmUI = FindOfType<ConfirmUI>(Inactive::Include);
  settingsManager = FindOfType<SettingsManager>(Inactive::Include);
  runMenuUI = FindOfType<RunMenuUI>(Inactive::Include);
}

void PauseUI::Start() {
  InitialisePauseUI();
  if (const auto input = GameInput::Instance) {
    input->OnPauseAction.Subscribe(this, &PauseUI::OnPause);
    input->OnCancelUIAction.Subscribe(this, &PauseUI::HandleCancelUI);
    subscribedToInput = true;
  }
  if (settingsManager) {
    settingsManager->OnCloseUI.Subscribe(this, [this] { _panelOverClosedOnFrame = Time::Frame(); });
  }
  if (runMenuUI) {
    runMenuUI->OnCloseUI.Subscribe(this, [this] { _panelOverClosedOnFrame = Time::Frame(); });
  }
}

void PauseUI::OnDestroy() {
  if (subscribedToInput && GameInput::Instance) {
    GameInput::Instance->OnPauseAction.Unsubscribe(this);
    GameInput::Instance->OnCancelUIAction.Unsubscribe(this);
  }
}

void PauseUI::InitialisePauseUI() {
  pauseUI = GetObject()->Find("Panel");
  if (!pauseUI) {
    CustomDebug::Log("The pause menu has no panel");
    return;
  }
  Bind("ResumeBtn", &PauseUI::Resume);
  Bind("RestartBtn", &PauseUI::Restart);
  Bind("RestartWaveBtn", &PauseUI::RestartWave);
  Bind("SurrenderBtn", &PauseUI::Surrender);
  if (const auto quit = FindByName(pauseUI, "QuitBtn")) {
    if (const auto button = quit->Find("QuitBtn")) {
      if (const auto pressable = button->GetComponent<Button>())
        pressable->OnClick.Subscribe(this, &PauseUI::QuitToMainMenu);
    }
  }
  // Without a settings panel or a run book in the scene their buttons have nothing to open.
  if (const auto settings = FindByName(pauseUI, "SettingsBtn")) {
    settings->SetActive(bool(settingsManager));
    if (const auto pressable = settings->GetComponent<Button>())
      pressable->OnClick.Subscribe(this, &PauseUI::OpenSettings);
  }
  if (const auto book = FindByName(pauseUI, "BookBtn")) {
    book->SetActive(bool(runMenuUI));
    if (const auto pressable = book->GetComponent<Button>())
      pressable->OnClick.Subscribe(this, &PauseUI::OpenBook);
  }
  StartRoutine(HidePanelAtEndOfFrame());
}

// The panel is shown until now, so that the wave panels inside it woke with the scene and hear its
// first waves. They start later in this same frame, and would not start while it is hidden.
Routine PauseUI::HidePanelAtEndOfFrame() {
  co_await EndOfFrame();
  if (pauseUI && !isOpen) pauseUI->SetActive(false);
}

void PauseUI::Bind(std::string_view name, void (PauseUI::*action)()) {
  const auto object = FindByName(pauseUI, name);
  const auto button = object ? object->GetComponent<Button>() : nullptr;
  if (button) button->OnClick.Subscribe(this, action);
}

void PauseUI::TogglePause() {
  if (!pauseUI) return;
  const auto level = LevelInitializer::Instance;
  if (!level || !level->IsInitialized) return;
  if (!IsOpen()) {
    // Between two maps there is no wave to restart.
    if (const auto restartWave = FindByName(pauseUI, "RestartWaveBtn")) {
      const auto run = RunManager::Instance;
      restartWave->SetActive(!run || run->Phase == PhaseType::Level);
    }
    isOpen = true;
    pauseUI->SetActive(true);
    Time::SetScale(0);
    _openedOnFrame = Time::Frame();
    OnOpenUI.Raise();
  } else {
    isOpen = false;
    pauseUI->SetActive(false);
    OnCloseUI.Raise();
  }
}

// Escape or Start while the menu or a panel is open. A cancelled quit question reopens the menu
// in answer to the same press, which must not close it again; the settings or the book over the
// menu close first, and the menu only at the next press.
void PauseUI::HandleCancelUI() {
  if (!IsOpen()) return;
  const int64_t frame = Time::Frame();
  if (frame == _openedOnFrame || frame == _panelOverClosedOnFrame) return;
  if (settingsManager && settingsManager->IsOpen()) {
    settingsManager->CloseSettings();
    return;
  }
  if (runMenuUI && runMenuUI->IsOpen()) {
    runMenuUI->OpenCloseUI();
    return;
  }
  OnPause();
}

// The buttons

void PauseUI::Resume() { TogglePause(); }

void PauseUI::Restart() {
  TogglePause();
  ButtonsFunctions::RestartLevel();
}

void PauseUI::RestartWave() {
  if (confirmUI) confirmUI->ShowRestartWaveUI([] { ButtonsFunctions::RestartLevel(); });
  TogglePause();
}

void PauseUI::Surrender() {
  if (confirmUI) {
    confirmUI->ShowAbandonRunSlotUI([] {
      if (const auto level = FindOfType<LevelManager>()) level->AbandonRun();
    });
  }
  TogglePause();
}

void PauseUI::QuitToMainMenu() {
  Time::SetScale(0);
  if (confirmUI) {
    const Ref<PauseUI> self = this;
    confirmUI->ShowQuitMainMenuConfirmUI(&PauseUI::Quit, [self] {
      if (self) self->TogglePause();
    });
  }
  TogglePause();
}

void PauseUI::OpenSettings() {
  if (settingsManager) settingsManager->OpenSettings();
}

void PauseUI::OpenBook() {
  if (runMenuUI && !runMenuUI->IsOpen()) runMenuUI->OpenCloseUI();
}

void PauseUI::Quit() {
  CustomDebug::Log("Leaving the run for the main menu");
  SceneUtilities::LeaveForMainMenu();
}

}  // namespace keepward
