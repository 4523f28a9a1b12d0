#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Button;
class FeedbackPlayer;
class LevelManager;
class PlayerController;
class RunManager;
class WaveManager;

/// The button that starts the next wave at once instead of waiting for its countdown; the
/// start-wave key does the same. It shows while the player waits for a wave, and every so often
/// plays a reminder that it is there. Starting early grants nothing of itself.
class StartWaveUI final : public Component {
 public:
  void StartWave();

  Ref<Button> startWaveButton;
  Ref<FeedbackPlayer> onClickFeedback;
  /// The reminder.
  Ref<FeedbackPlayer> onNoClickFeedback;
  /// Seconds of game time between two reminders.
  float _timeToNotifyStartBattle = 10;

 private:
  void Awake() override;
  void Start() override;

  void ShowAndRemind();
  void HandleWaveCleared();
  void HandleWaveStarted();
  void Hide();
  /// On another object, so it holds the button by a handle.
  static Routine NotifyStartBattle(Ref<StartWaveUI> self);

  Ref<RunManager> runManager;
  Ref<WaveManager> waveManager;
  Ref<LevelManager> levelManager;
  /// It runs the reminders, so that they go on whatever becomes of the button.
  Ref<PlayerController> _hero;
  bool _isPendingStartWave = false;

  DESIGNER_FIELDS(StartWaveUI, startWaveButton, onClickFeedback, onNoClickFeedback,
                  _timeToNotifyStartBattle)
};

}  // namespace keepward
