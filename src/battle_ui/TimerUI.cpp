/*
 * Counts a timer down frame by frame, calling one overridable hook per tick and another at the
 * end, and saves its three values under a caller's id.
 */
#include "battle_ui/TimerUI.h"

#include <cmath>

#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "engine/storage/SaveStore.h"

namespace keepward {

void TimerUI::StartTimer(float time) {
  eventTimer = time;
  timerCurrent = time;
  isTimerActive = true;
}

// Starts over from the full total, not from the time that was left.
void TimerUI::RestartTimer() {
  timerCurrent = eventTimer;
  isTimerActive = true;
}

void TimerUI::Update() {
  if (eventTimer == 0 || !isTimerActive) return;
  // The tick that reaches 0 still counts as a tick; the end is raised on the next update.
  if (timerCurrent > 0) {
    timerCurrent -= Time::Delta();
    OnTickUpdates();
    return;
  }
  RaiseOnTimerFinished();
  isTimerActive = false;
}

void TimerUI::OnTickUpdates() { CustomDebug::Log("{} s left on the timer", timerCurrent); }

void TimerUI::RaiseOnTimerFinished() { CustomDebug::Log("The timer has run out"); }

// Without stats the result is 1 second.
float TimerUI::RespawnSeconds(const Ref<StatsSystem>& heroStats) {
  return std::max(1.0f, heroStats ? heroStats->GetStat(Stat::RespawnTime) : 0.0f);
}

std::string TimerUI::SecondsText(float seconds) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return std::to_string(static_cast<int>(std::nearbyint(seconds)));
}

void TimerUI::SaveState(const std::string& id) {
  SaveStore::Save(id + "_eventTimer", eventTimer);
  SaveStore::Save(id + "_timerCurrent", timerCurrent);
  SaveStore::Save(id + "_isTimerActive", isTimerActive);
}

// Missing keys load as an idle timer.
void TimerUI::LoadState(const std::string& id) {
  eventTimer = SaveStore::Load(id + "_eventTimer", 0.0f);
  timerCurrent = SaveStore::Load(id + "_timerCurrent", 0.0f);
  isTimerActive = SaveStore::Load(id + "_isTimerActive", false);
}

}  // namespace keepward
