#pragma once

#include <vector>

#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace keepward {

/// Lets the player run a level slower or faster, one step at a time, from the HUD's two buttons
/// or the speed keys. The speed cannot change while the game is paused, and closing the last
/// panel resumes at the chosen step.
class TimeControl final : public Component {
 public:
  static inline Ref<TimeControl> Instance;

  /// One step faster for +1, slower for -1; 0 applies the current step again.
  void AdjustTimeScale(int direction);
  float GetCurrentTimeScale() const;
  void UpdateTimeScaleTexts();

 private:
  void Awake() override;
  void Start() override;
  void CheckContent() const override;

  void SpeedUp() { AdjustTimeScale(1); }
  void SlowDown() { AdjustTimeScale(-1); }

  std::vector<float> _timeScaleMultipliers = {0.2f, 0.5f, 1, 1.5f, 2};
  Ref<Button> _speedTimeBbutton;
  Ref<Button> _slowTimeBbutton;
  Ref<Text> _slowTimeScale;
  Ref<Text> _speedTimeScale;
  Ref<Text> _currentTimeScale;
  Ref<FeedbackPlayer> _onSpeedTimeFeedbacks;
  Ref<FeedbackPlayer> _onSlowTimeFeedbacks;
  int _currentDeltaTimeIndex = 2;

  DESIGNER_FIELDS(TimeControl, _timeScaleMultipliers, _speedTimeBbutton, _slowTimeBbutton,
                  _slowTimeScale, _speedTimeScale, _currentTimeScale, _onSpeedTimeFeedbacks,
                  _onSlowTimeFeedbacks, _currentDeltaTimeIndex)
};

}  // namespace keepward
