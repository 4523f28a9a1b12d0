#pragma once

#include <optional>
#include <set>

#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class OnScreenJoystick;
class SkillSO;
class SkillTouchpatWrapper;
class SkillsStore;

/// Turns fingers on a touch screen into the gestures of play: a tap, a drag that scrolls the
/// camera, a pinch that zooms, and the skill pads of the HUD that cast and aim the hero's skills.
/// A finger lifted beside an open tooltip only closes it. It shows the on-screen sticks while no
/// panel is open, and the objects marked `TouchOnly`. It does nothing unless the scene says that
/// the device is a phone.
class MobileMaster final : public Component {
 public:
  static inline Ref<MobileMaster> Instance;

  bool IsMobile() const { return isMobile; }
  /// A finger is on one of the on-screen sticks, skill pads included.
  bool IsTouchOnJoystick() const;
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

  // The pad of a skill on the HUD. A skill in no slot, or in a slot with no pad, is never pressed
  // nor released, and points nowhere.
  bool IsSkillPressed(const Ref<SkillSO>& skill);
  bool IsSkillCancelPressed(const Ref<SkillSO>& skill) { return IsSkillPressed(skill); }
  bool IsSkillReleased(const Ref<SkillSO>& skill);
  /// Let go in this frame with its stick in the middle, which calls the skill off.
  bool IsSkillCancelPressedThisFramed(const Ref<SkillSO>& skill);
  /// Where a skill's pad is pushed, of length up to 1.
  Vec2 GetMousePositionTouchpad(const Ref<SkillSO>& skill);
  /// A skill's pad is held with its stick centred, so that letting go cancels the skill.
  bool IsSkillInCancelPosition(const Ref<SkillSO>& skill);

  bool isMobile = false;

  /// Shows the scene's `TouchOnly` objects and hides its `NotOnTouch` ones. Both touch layers,
  /// the battle's and the main menu's, do so when they start on a touch screen.
  static void LayOutForTouch();

 private:
  /// A step of a finger shorter than this, in pixels, is no drag.
  static constexpr float kDragThreshold = 5;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void HandleUIStateChanged();
  /// Hides the tooltips when a finger lifted beside them; true when that finger did it.
  bool CloseTooltips();
  static bool IsOverTooltipTrigger(Vec2 position);
  Ref<SkillTouchpatWrapper> GetRightSkillTouchpad(const Ref<SkillSO>& skill);

  /// Shown while no panel is open.
  Ref<SceneObject> joyticksPanel;
  std::vector<Ref<OnScreenJoystick>> allJoysticks;
  Ref<SkillsStore> skillsStore;
  OrderedMap<Ref<SkillSO>, Ref<SkillTouchpatWrapper>> skillTouchpadWrappers;

  float lastPinchDistance = -1;
  Vec2 lastTouchPosition{};
  bool isZoomingIn = false;
  bool isZoomingOut = false;
  bool isPressingScreen = false;
  bool isDragging = false;
  Vec2 moveCameraDirection{};
  std::set<int> trackedActiveSingleTouches;
  /// The finger that closed the tooltips, which plays no further part until it is the only one.
  std::optional<int> tooltipClosingTouchId;
  bool subscribed = false;

  DESIGNER_FIELDS(MobileMaster, isMobile, joyticksPanel)
};

/// Marks an object that only a touch screen needs, such as the close button of a panel that the
/// keys cancel: it is authored hidden, and the touch layer shows it.
class TouchOnly final : public Component {};

/// Marks an object that a touch screen has no use for, such as the keys of the controls page or
/// the cursor's settings: the touch layer hides it.
class NotOnTouch final : public Component {};

}  // namespace keepward
