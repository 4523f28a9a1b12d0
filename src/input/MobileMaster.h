#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;

/// Turns fingers on a touch screen into the gestures of play: a tap, a drag that scrolls the
/// camera and a pinch that zooms. It does nothing unless the scene says the device is a phone.
/// TODO: the skill pads and the on-screen sticks, and the taps that only close a tooltip.
class MobileMaster final : public Component {
 public:
  static inline Ref<MobileMaster> Instance;

  bool IsMobile() const { return isMobile; }
  /// A finger is on the on-screen joystick. TODO: the on-screen joystick.
  bool IsTouchOnJoystick() const { return false; }
  /// A tap ended in this frame.
  bool IsPressingInteract() const { return isMobile && isPressingScreen; }
  bool IsPressingMoveToPos() const { return isMobile && isPressingScreen; }
  /// The two fingers of a pinch came closer in this frame.
  bool IsZoomingIn() const { return isMobile && isZoomingIn; }
  /// They spread.
  bool IsZoomingOut() const { return isMobile && isZoomingOut; }
  /// The last step of a one-finger drag, in pixels, for as long as the drag goes on.
  Vec2 MovingCameraDirection() const {
    return isMobile && isDragging ? moveCameraDirection : Vec2(0);
  }

  /// Where a skill's pad is pushed, of length up to 1. TODO: the skill pads.
  Vec2 GetMousePositionTouchpad(const Ref<SkillSO>& /*skill*/) const { return Vec2(0); }
  /// A skill's pad is held with its stick centred, so that letting go cancels the skill.
  /// TODO: the skill pads.
  bool IsSkillInCancelPosition(const Ref<SkillSO>& /*skill*/) const { return false; }

  bool isMobile = false;

 private:
  /// A step of a finger shorter than this, in pixels, is no drag.
  static constexpr float kDragThreshold = 5;

  void Awake() override;
  void Update() override;

  float lastPinchDistance = -1;
  Vec2 lastTouchPosition{};
  bool isZoomingIn = false;
  bool isZoomingOut = false;
  bool isPressingScreen = false;
  bool isDragging = false;
  Vec2 moveCameraDirection{};
  std::set<int> trackedActiveSingleTouches;

  DESIGNER_FIELDS(MobileMaster, isMobile)
};

}  // namespace keepward
