#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class SettingsManager;
class StatsSystem;

/// The circle of a unit's attack range on the ground, under a tower or the hero. It follows the
/// unit's AttackRangeRadius, shows while the pointer rests on the unit (if the player allows it) or
/// while the tower menu is open for it, and goes half a second after the last request.
class ShowRangeIndicator final : public Component {
 public:
  /// The pointer rests on the unit; heeds the hover setting. Counts in real time.
  void StartEffect();
  /// A panel asks for it, whatever the setting. Counts in game time, so a paused game keeps it.
  void StartEffectUI();
  void StopEffect();
  /// For a tower that heals.
  void ChangeAoEColorHeal();

  bool IsShown() const;
  float GetRadius() const { return radius; }
  /// The circle, the first child.
  Ref<SceneObject> GetCircle() const { return _aoEIndicator; }

  float stopIndicatorTimerMax = 0.5f;
  /// Never times out.
  bool alwaysOn = false;

  static constexpr std::string_view _healAoEColor = "#408889";

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void UpdateRadius();

  Ref<StatsSystem> stats;
  float radius = 0;
  Ref<SceneObject> _aoEIndicator;
  bool _isPlaying = false;
  float _stopIndicatorTimerScaled = 0;
  float _stopIndicatorTimerUnscaled = 0;
  float _myRadiusOffset = 0;
  Ref<SceneObject> parentT;
  Ref<SettingsManager> _settingsManager;

  DESIGNER_FIELDS(ShowRangeIndicator, stopIndicatorTimerMax, alwaysOn)
};

/// Scales `circle` so that its world size is `worldSize`, whatever the scale of its parents.
void SetWorldScale(const Ref<SceneObject>& circle, Vec2 worldSize);

}  // namespace keepward
