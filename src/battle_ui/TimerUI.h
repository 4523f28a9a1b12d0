#pragma once

#include "core/contracts/ISaveableId.h"
#include "engine/scene/Component.h"

namespace keepward {

class StatsSystem;

/// The base of the interface's countdowns: a total, the time left and whether it runs, counted
/// down in game time, so a paused game holds it. Each kind says what a tick and the end show.
class TimerUI : public Component, public ISaveableId {
 public:
  void StartTimer(float time);
  void RestartTimer();
  void StopTimer() { isTimerActive = false; }

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

  /// Whole seconds, a half going to the even neighbour.
  static std::string SecondsText(float seconds);

  float GetEventTimer() const { return eventTimer; }
  float GetTimerCurrent() const { return timerCurrent; }
  bool IsTimerActive() const { return isTimerActive; }

 protected:
  virtual void OnTickUpdates();
  virtual void RaiseOnTimerFinished();

  /// The hero's RespawnTime, and never under a second.
  static float RespawnSeconds(const Ref<StatsSystem>& heroStats);

  /// A total of 0 keeps the timer idle.
  float eventTimer = 0;
  /// May end a little below 0.
  float timerCurrent = 0;
  bool isTimerActive = false;

 private:
  void Update() override;
};

}  // namespace keepward
