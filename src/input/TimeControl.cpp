/*
 * Steps the game's time scale through a list of multipliers, one index at a time. Button clicks,
 * subscribed in Awake, and input actions, subscribed in Start, both reach AdjustTimeScale, which
 * moves the index, sets the global scale and refreshes the texts. The index is kept through a
 * pause, so the chosen speed can be read back afterwards.
 */
#include "input/TimeControl.h"

#include <algorithm>

#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/util/CustomDebug.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/platform/Failure.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"

namespace keepward {

void TimeControl::AdjustTimeScale(int direction) {
  CustomDebug::Log("Game speed {:+d} from x{}", direction, Time::Scale());
  // Returns before the index moves, so presses made at scale 0 are not applied later.
  if (Time::Scale() == 0) return;
  const int last = static_cast<int>(_timeScaleMultipliers.size()) - 1;
  // With five steps, index 4 plus 1 gives 5 and is clamped back to 4.
  _currentDeltaTimeIndex = std::clamp(_currentDeltaTimeIndex + direction, 0, last);
  Time::SetScale(GetCurrentTimeScale());
  UpdateTimeScaleTexts();
  if (direction > 0 && _onSpeedTimeFeedbacks) _onSpeedTimeFeedbacks->Play();
  if (direction < 0 && _onSlowTimeFeedbacks) _onSlowTimeFeedbacks->Play();
}

float TimeControl::GetCurrentTimeScale() const {
  return _timeScaleMultipliers[_currentDeltaTimeIndex];
}

void TimeControl::UpdateTimeScaleTexts() {
  const int last = static_cast<int>(_timeScaleMultipliers.size()) - 1;
  const auto show = [](const Ref<Text>& text, float step) {
    if (text) text->SetText(fmt::format("x{}", step));
  };
  show(_currentTimeScale, GetCurrentTimeScale());
  // At an end the neighbour is the current step itself: index 0 of the defaults shows x0.2 as both
  // current and slower.
  show(_slowTimeScale, _timeScaleMultipliers[std::max(_currentDeltaTimeIndex - 1, 0)]);
  show(_speedTimeScale, _timeScaleMultipliers[std::min(_currentDeltaTimeIndex + 1, last)]);
}

void TimeControl::Awake() {
  if (!BecomeUnique(Instance, this)) return;
  if (_speedTimeBbutton) _speedTimeBbutton->OnClick.Subscribe(this, &TimeControl::SpeedUp);
  if (_slowTimeBbutton) _slowTimeBbutton->OnClick.Subscribe(this, &TimeControl::SlowDown);
}

void TimeControl::Start() {
  if (GameInput::Instance) {
    GameInput::Instance->OnSpeedTimeAction.Subscribe(this, &TimeControl::SpeedUp);
    GameInput::Instance->OnSlowTimeAction.Subscribe(this, &TimeControl::SlowDown);
  }
  AdjustTimeScale(0);
}

void TimeControl::CheckContent() const {
  // Comes first because an empty list would make the last index -1 and cross the bounds given to
  // std::clamp, which is undefined.
  if (_timeScaleMultipliers.empty()) throw Failure("the game needs at least one speed");
  if (std::ranges::any_of(_timeScaleMultipliers, [](float step) { return step <= 0; })) {
    throw Failure("every game speed must be above 0, or it could never be left");
  }
  if (_currentDeltaTimeIndex < 0 || _currentDeltaTimeIndex >= std::ssize(_timeScaleMultipliers)) {
    throw Failure("the first game speed must be one of the steps");
  }
}

}  // namespace keepward
