#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class OnScreenJoystick;
class SkillsStore;

/// Makes a skill slot of the HUD a skill pad on a touch screen: a finger that comes down on the
/// stick inside it casts the slot's skill, and an aimed skill then follows the stick until the
/// finger lifts. Let go with the stick in the middle, the skill is called off.
class SkillTouchpatWrapper final : public Component {
 public:
  /// Within this of the middle on both axes the stick counts as centred.
  static constexpr float kCentredAxis = 0.15f;

  bool IsSkillPressed() const;
  bool IsSkillCancelPressed() const { return IsSkillPressed(); }
  bool IsSkillReleased() const { return releasedThisFrame; }
  bool IsSkillCancelPressedThisFrame() const { return releasedThisFrame && wasCentered; }
  /// Where the stick was pushed in the last frame it was held, each axis from -1 to 1.
  Vec2 GetMousePosition() const { return lastTrackedMousePos; }
  bool IsInCancelPosition() const { return wasCentered; }
  /// The hero's skill slot, from 1.
  int GetSlotSkillIdx() const { return skillSlot; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void HandlePressed();

  Ref<OnScreenJoystick> joystickWrapper;
  Ref<SkillsStore> skillsStore;
  int skillSlot = 0;
  bool wasPreviouslyPressed = false;
  bool releasedThisFrame = false;
  Vec2 lastTrackedMousePos{};
  bool wasCentered = false;
};

}  // namespace keepward
