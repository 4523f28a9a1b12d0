#pragma once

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

/// A notice that the game was saved, shown for a moment of play after every save.
class GameSavedUI final : public Component {
 public:
  float showTime = 2;

 private:
  void Start() override;
  void HandleSaved();
  Routine HideLater();

  DESIGNER_FIELDS(GameSavedUI, showTime)
};

/// Bends a line of text along a curve, letter by letter. The curve is a list of (place, height)
/// points, from 0 at the first letter to 1 at the last, joined by straight lines.
class StaticCurveText final : public Component {
 public:
  /// Where the curve stands at that place along the line.
  float Sample(float place) const;

  std::vector<Vec2> curve{{0, 0}, {1, 0}};
  float curveScale = 10;

 private:
  void Awake() override;
  void LateUpdate() override;

  Ref<Text> text;

  DESIGNER_FIELDS(StaticCurveText, curve, curveScale)
};

}  // namespace keepward
