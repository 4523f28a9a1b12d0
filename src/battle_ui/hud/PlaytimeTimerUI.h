#pragma once

#include <string>

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

class Text;

/// A clock of the time played, "mm:ss", that counts game time only, so a pause stops it. It is
/// kept with the run, so a run continued or tried again goes on from the time it was saved at.
class PlaytimeTimerUI final : public Component, public ISaveable {
 public:
  /// Minutes and seconds, the minutes growing past two digits from 100 on.
  static std::string Format(float seconds);

  float GetTime() const { return timer; }

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override;

 private:
  void Awake() override;
  void OnEnable() override { start = true; }
  void Update() override;

  float timer = 0;
  Ref<Text> timerUI;
  bool start = false;
};

}  // namespace keepward
