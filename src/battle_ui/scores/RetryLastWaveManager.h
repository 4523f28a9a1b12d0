#pragma once

#include <functional>

#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Button;

/// The panel of a fallen castle, over the paused game. Retry loads the scene again, so that the
/// run goes on from its last save and the lost wave is undone; surrender gives the run up.
class RetryLastWaveManager : public Component, public IModalPanel {
 public:
  static inline Ref<RetryLastWaveManager> Instance;

  /// Binds both buttons afresh and shows the panel paused. A surrender runs the action.
  virtual void ShowRetryLastWaveUI(std::function<void()> onSurrenderAction);
  void ShowUI();
  void HideUI();
  /// Loads the scene again, as retry does, leaving the panel as it is.
  static void ReloadLastWave();
  /// Gives up the run, as the surrender button does.
  void Surrender();

  bool IsOpen() const { return isShown; }

  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  Ref<Button> retryButton;
  Ref<Button> surrenderButton;
  Ref<SceneObject> panel;

 protected:
  void Awake() override { Instance = this; }
  void Start() override;

 private:
  void Retry();

  std::function<void()> surrenderAction;
  bool isShown = false;
  /// Optional: the lament as the screen first shows.
  Ref<FeedbackPlayer> onShowFeedback;

  DESIGNER_FIELDS(RetryLastWaveManager, retryButton, surrenderButton, panel, onShowFeedback)
};

}  // namespace keepward
