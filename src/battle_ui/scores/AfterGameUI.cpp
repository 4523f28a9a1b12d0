#include "battle_ui/scores/AfterGameUI.h"

#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/scenes/SceneNames.h"
#include "core/util/CustomDebug.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Button.h"

namespace keepward {

void AfterGameUI::Start() {
  if (mainmenuBtn) {
    mainmenuBtn->OnClick.Subscribe(this, &AfterGameUI::EndRunAndReturnToMainMenu);
  }
  GetObject()->SetActive(false);
}

void AfterGameUI::ShowAfterGameUI(bool win) {
  const bool wasOpen = IsOpen();
  GetObject()->SetActive(true);
  Time::SetScale(0);
  if (winText) winText->SetActive(win);
  if (loseText) loseText->SetActive(!win);
  if (neutralText) neutralText->SetActive(false);
  if (onActivateAfterGameFeedback) onActivateAfterGameFeedback->Play();
  // It never closes, so a second opening must not count as a second panel.
  if (!wasOpen) OnOpenUI.Raise();
}

void AfterGameUI::EndRunAndReturnToMainMenu() {
  // A second press in the same frame would clear the kept objects of the menu to come.
  if (leaving) return;
  leaving = true;
  CustomDebug::Log("The run is over: back to the main menu");
  if (const auto kept = DontDestroyOnLoadManager::Instance) kept->ClearDontDestroyOnLoadObjects();
  StartRoutine(LoadMainMenuAtEndOfFrame());
}

Routine AfterGameUI::LoadMainMenuAtEndOfFrame() {
  co_await EndOfFrame();
  Time::SetScale(1);
  Scenes().Load(SceneNames::kMainMenu);
}

}  // namespace keepward
