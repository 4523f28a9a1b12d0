#pragma once

#include <memory>

#include "engine/devices/ActionDesign.h"
#include "engine/devices/MappedAction.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace keepward {

class ITargeter;

enum class CursorMode {
  SoftwareCursor,
  /// The system's pointer, warped to the cursor, stands in for the picture while a mouse exists.
  HardwareCursorIfAvailable,
};
BOOST_DESCRIBE_ENUM(CursorMode, SoftwareCursor, HardwareCursorIfAvailable)

/// Points with a stick. It adds a mouse of its own, "VirtualMouse", and moves it as a hand would
/// move a mouse: it speeds up while the stick holds its direction, swings round quickly when the
/// stick turns, stops when it is let go, and in play leans a little towards the nearest enemy the
/// hero could strike. Its buttons press the mouse's buttons, so that the interface and the hero
/// see an ordinary mouse.
class CustomVirtualMouseInput final : public Component {
 public:
  /// The name by which the active-device check knows the cursor's mouse.
  static constexpr std::string_view kDeviceName = "VirtualMouse";

  /// Speed gained per second while the stick holds its direction.
  float acceleration = 3000;
  /// The speed cap, and the speed of a turn.
  float maxSpeed = 900;
  /// How fast a released stick brings the cursor to rest.
  float deceleration = 2500;
  float deadZone = 0.1f;
  float stickExponent = 1.8f;
  /// World units around the cursor in which an enemy pulls it.
  float snapRadius = 35;
  /// The stick's direction in the last step, zero at rest.
  Vec2 lastInputDirection{0};
  Vec2 virtualMouseVelocity{0};

  /// One step of movement, of a fixed step's length. It runs after each input update and on each
  /// fixed step.
  void UpdateMotion();
  /// The stick's push after the dead zone and the response curve.
  Vec2 ProcessStickInput(Vec2 stick) const;
  /// The point moved 3 % of the way to the nearest enemy near it, in play with no panel open.
  Vec2 SnapToNearestTarget(Vec2 screenPosition) const;

  /// The action whose value moves the cursor; an action of someone else, which stays theirs.
  void SetStickAction(Ref<MappedAction> action);
  Ref<MappedAction> StickAction() const { return stickAction; }
  /// The mouse it writes; none while it is disabled.
  Ref<Device> VirtualMouse() const { return m_VirtualMouse; }
  Ref<UiRect> CursorTransform() const { return m_CursorTransform; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override { UpdateMotion(); }

  void TryEnableHardwareCursor();
  void OnButtonActionTriggered(const ActionNotice& notice);
  /// The designed actions, each made the first time it is wanted; none if it has no bindings.
  Ref<MappedAction> Made(const ActionDesign& design, std::unique_ptr<MappedAction>& made);
  std::vector<Ref<MappedAction>> ButtonActions() const;
  std::vector<Ref<MappedAction>> AllActions() const;
  void MoveCursorTo(Vec2 position);

  Ref<ITargeter> heroTargeter;
  CursorMode m_CursorMode = CursorMode::SoftwareCursor;
  Ref<Graphic> m_CursorGraphic;
  Ref<UiRect> m_CursorTransform;
  ActionDesign m_StickAction;
  ActionDesign m_LeftButtonAction;
  ActionDesign m_MiddleButtonAction;
  ActionDesign m_RightButtonAction;
  ActionDesign m_ForwardButtonAction;
  ActionDesign m_BackButtonAction;
  ActionDesign m_ScrollWheelAction;
  Ref<Device> m_VirtualMouse;
  Ref<Device> m_SystemMouse;

  // The actions as made from the designs, and the stick in use.
  std::unique_ptr<MappedAction> ownStick, left, middle, right, forward, back, scroll;
  Ref<MappedAction> stickAction;
  /// Alive from enabling to disabling; the callbacks are registered by it.
  std::unique_ptr<Object> hooks;

  DESIGNER_FIELDS(CustomVirtualMouseInput, acceleration, maxSpeed, deceleration, deadZone,
                  stickExponent, snapRadius, m_CursorMode, m_CursorGraphic, m_CursorTransform,
                  m_StickAction, m_LeftButtonAction, m_MiddleButtonAction, m_RightButtonAction,
                  m_ForwardButtonAction, m_BackButtonAction, m_ScrollWheelAction)
};

}  // namespace keepward
