#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Button;
class FeedbackPlayer;

/// The last panel of a run, over the paused game: it says whether the run was won or lost, and its
/// one button ends the run, destroying all that was kept across scenes, and goes back to the main
/// menu. It never closes: the scene is left from it.
class AfterGameUI final : public Component, public IModalPanel {
 public:
  /// Pauses the game and shows the text of a win or of a loss.
  void ShowAfterGameUI(bool win);
  /// The main-menu button.
  void EndRunAndReturnToMainMenu();

  bool IsOpen() const { return GetObject()->IsActiveSelf(); }

  Event<> OnOpenUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return neverClosed; }

  Ref<SceneObject> winText;
  Ref<SceneObject> loseText;
  /// Never shown when the panel opens.
  Ref<SceneObject> neutralText;
  Ref<Button> mainmenuBtn;
  /// May be absent.
  Ref<FeedbackPlayer> onActivateAfterGameFeedback;

 private:
  void Start() override;
  Routine LoadMainMenuAtEndOfFrame();

  Event<> neverClosed;
  bool leaving = false;

  DESIGNER_FIELDS(AfterGameUI, winText, loseText, neutralText, mainmenuBtn,
                  onActivateAfterGameFeedback)
};

}  // namespace keepward
