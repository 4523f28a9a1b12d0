/*
 * Turns a stick's push into the movement of a mouse device that it adds itself. OnEnable adds the
 * device, makes the actions and registers the callbacks under one owner; OnDisable removes the
 * device and that owner but keeps the actions for the next enabling. UpdateMotion shapes the push,
 * adjusts a velocity kept between steps, lets an enemy pull the point and writes the result out.
 * The device's own position is where the next step starts.
 */
#include "input/gamepad/CustomVirtualMouseInput.h"

#include <cmath>

#include "core/combat/ITargetable.h"
#include "core/combat/ITargeter.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/HardwareCursor.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "input/UIManager.h"

namespace keepward {
namespace {

/// A turn by more than this is a swing round rather than a steady push.
constexpr float kTurnDegrees = 15;
/// A push of the curved stick up to this counts as a let-go stick.
constexpr float kRestingPush = 0.1f;
/// How much of the way to an enemy the cursor leans in each step.
constexpr float kPull = 0.03f;

Devices& Hardware() { return World::Get<Devices>(); }

/// Speeds are given for a screen 1920 pixels wide, a little quicker than one pixel a unit.
float PixelsPerUnit() { return static_cast<float>(Screen::Width()) / 1920 * 1.3f; }

}  // namespace

// A push under the dead zone has to return early, as the power of a negative base would not be a
// number. With the defaults a push of 0.55 becomes (0.45 / 0.9) ^ 1.8, about 0.29, while a full
// push stays 1.
Vec2 CustomVirtualMouseInput::ProcessStickInput(Vec2 stick) const {
  const float push = Length(stick);
  if (push < deadZone) return Vec2(0);
  const float curved = std::pow((push - deadZone) / (1 - deadZone), stickExponent);
  return Normalized(stick) * curved;
}

void CustomVirtualMouseInput::UpdateMotion() {
  if (!m_VirtualMouse || !stickAction) return;
  const float dt = Time::kFixedStep;
  const Vec2 push = ProcessStickInput(stickAction->Value());
  const float pushed = Length(push);
  Vec2 velocity = virtualMouseVelocity;

  if (pushed > kRestingPush) {
    const float speed = Length(velocity);
    // At rest there is no angle to measure and the division below would be by zero, so a start
    // counts as steady.
    bool steady = pushed * speed < 1e-15f;
    if (!steady) {
      const float cosine = std::clamp(glm::dot(push, velocity) / (pushed * speed), -1.f, 1.f);
      steady = std::acos(cosine) * kRadToDeg <= kTurnDegrees;
    }
    if (steady) {
      // Only the direction counts here: a light push gains speed as fast as a full one.
      velocity += push / pushed * acceleration * dt;
    } else {
      // Closes a share of the gap to the new velocity, 20 % for a step of 0.02 s. The clamp keeps
      // a long step from overshooting.
      velocity += (push * maxSpeed - velocity) * std::clamp(10 * dt, 0.f, 1.f);
    }
    if (Length(velocity) > maxSpeed) velocity = Normalized(velocity) * maxSpeed;
  } else {
    // At the default of 2500 the share reaches 1 for a step of 0.0004 s or longer, which stops the
    // cursor at once.
    velocity += (Vec2(0) - velocity) * std::clamp(deceleration * dt, 0.f, 1.f);
  }

  virtualMouseVelocity = velocity;
  // On a screen 1920 pixels wide a speed of 900 moves 1170 pixels a second. The shedding below
  // comes too late for this position and acts on the next step.
  Vec2 position = m_VirtualMouse->Position() + velocity * PixelsPerUnit() * dt;
  // Holding the same direction keeps most of the speed; any turn or let-go sheds most of it.
  const Vec2 direction = Normalized(push);
  if (SquaredLength(lastInputDirection) >= 1e-10f) {
    const float same = std::clamp(glm::dot(direction, lastInputDirection), 0.f, 1.f);
    // The factor is 0.9 straight on, 0.5 at 60 degrees, and 0.1 from a right angle onwards or with
    // the stick let go.
    virtualMouseVelocity *= 0.1f + 0.8f * same;
  }
  lastInputDirection = direction;
  position = SnapToNearestTarget(position);

  // The system's pointer stands in for the picture in the hardware mode, so it goes along.
  if (m_SystemMouse && position != m_VirtualMouse->Position()) {
    // The test needs the device's old position, so it has to come before the write below.
    World::Get<HardwareCursor>().Warp(position);
  }
  Hardware().WriteMouseDelta(m_VirtualMouse, virtualMouseVelocity * dt);
  Hardware().WriteMousePosition(m_VirtualMouse, position);
  MoveCursorTo(position);
}

Vec2 CustomVirtualMouseInput::SnapToNearestTarget(Vec2 screenPosition) const {
  const Ref<UIManager>& manager = UIManager::Instance;
  if (!manager || manager->IsInUI() || manager->IsInFakeUI() || !heroTargeter) {
    return screenPosition;
  }
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return screenPosition;
  const Vec2 worldPoint = camera->ScreenToWorld(screenPosition);
  const Ref<ITargetable> target =
      UtilsClass::GetCloserTargetInArea(worldPoint, snapRadius, *heroTargeter);
  if (!target) return screenPosition;
  const Vec2 targetPoint = camera->WorldToScreen(target->GetLocation());
  // From 100 pixels away one step covers 3 and the next 2.91, so the cursor drifts in without a
  // jump, even while the stick rests.
  return screenPosition + (targetPoint - screenPosition) * kPull;
}

// The new action takes over the enabled state of the old one, so that is read before the swap. If
// there was no stick before, OnEnable is what turns the new one on.
void CustomVirtualMouseInput::SetStickAction(Ref<MappedAction> action) {
  const bool wasEnabled = stickAction && stickAction->IsEnabled();
  if (wasEnabled) stickAction->Disable();
  stickAction = action;
  if (wasEnabled && stickAction) stickAction->Enable();
}

// Life.

void CustomVirtualMouseInput::Awake() { stickAction = Made(m_StickAction, ownStick); }

// The caller's pointer owns the action and the returned reference only points at it. Once made, an
// action is reused, and later changes to its design have no effect.
Ref<MappedAction> CustomVirtualMouseInput::Made(const ActionDesign& design,
                                                std::unique_ptr<MappedAction>& made) {
  if (!made && !design.bindings.empty()) {
    ActionDesign named = design;
    if (named.name.empty()) named.name = "VirtualMouse";
    made = std::make_unique<MappedAction>(std::move(named));
  }
  return made.get();
}

// A button without bindings leaves a null entry, so callers test before use.
std::vector<Ref<MappedAction>> CustomVirtualMouseInput::ButtonActions() const {
  return {left.get(), right.get(), middle.get(), forward.get(), back.get()};
}

std::vector<Ref<MappedAction>> CustomVirtualMouseInput::AllActions() const {
  std::vector<Ref<MappedAction>> actions = ButtonActions();
  actions.push_back(stickAction);
  actions.push_back(scroll.get());
  return actions;
}

void CustomVirtualMouseInput::OnEnable() {
  if (m_CursorMode == CursorMode::HardwareCursorIfAvailable) TryEnableHardwareCursor();
  if (!m_VirtualMouse) {
    m_VirtualMouse = Hardware().AddDevice(DeviceKind::Mouse, std::string(kDeviceName));
  }
  if (m_CursorTransform) {
    // The new device starts where the picture stands, so switching off and on again does not move
    // the cursor.
    const Vec2 position = m_CursorTransform->GetObject()->Position();
    Hardware().WriteMousePosition(m_VirtualMouse, position);
    if (m_SystemMouse) World::Get<HardwareCursor>().Warp(position);
  }

  Made(m_LeftButtonAction, left);
  Made(m_RightButtonAction, right);
  Made(m_MiddleButtonAction, middle);
  Made(m_ForwardButtonAction, forward);
  Made(m_BackButtonAction, back);
  Made(m_ScrollWheelAction, scroll);
  hooks = std::make_unique<Object>();
  Hardware().OnAfterInput.Subscribe(hooks.get(), [this] { UpdateMotion(); });
  for (const Ref<MappedAction>& action : ButtonActions()) {
    if (!action) continue;
    const auto handler = [this](const ActionNotice& notice) { OnButtonActionTriggered(notice); };
    action->OnStarted.Subscribe(hooks.get(), handler);
    action->OnCanceled.Subscribe(hooks.get(), handler);
  }

  for (const Ref<MappedAction>& action : AllActions()) {
    if (action) action->Enable();
  }
  if (!stickAction || stickAction->Bindings().empty()) {
    CustomDebug::Log("The gamepad's cursor has no stick to move it");
  }
  if (!left) CustomDebug::Log("The gamepad's cursor has no button to click with");

  const Ref<SceneObject> hero = FindWithTag("Player");
  heroTargeter = hero ? hero->GetComponent<ITargeter>() : nullptr;
}

// The system's mouse has to be enabled again before its reference is dropped. The loop also
// disables a stick that was handed in from outside.
void CustomVirtualMouseInput::OnDisable() {
  if (m_VirtualMouse) Hardware().RemoveDevice(m_VirtualMouse);
  m_VirtualMouse = nullptr;
  if (m_SystemMouse) Hardware().SetEnabled(m_SystemMouse, true);
  m_SystemMouse = nullptr;
  hooks.reset();
  for (const Ref<MappedAction>& action : AllActions()) {
    if (action) action->Disable();
  }
}

void CustomVirtualMouseInput::TryEnableHardwareCursor() {
  for (const Ref<Device>& device : Hardware().AllOf(DeviceKind::Mouse)) {
    if (!device->IsNative()) continue;
    m_SystemMouse = device;
    break;
  }
  if (m_SystemMouse) {
    Hardware().SetEnabled(m_SystemMouse, false);
    if (m_VirtualMouse) World::Get<HardwareCursor>().Warp(m_VirtualMouse->Position());
  }
  // Without a native mouse the picture stays on, which makes the software cursor the fallback.
  if (m_CursorGraphic) m_CursorGraphic->SetEnabled(!m_SystemMouse);
}

void CustomVirtualMouseInput::OnButtonActionTriggered(const ActionNotice& notice) {
  if (!m_VirtualMouse || !notice.action) return;
  // Unmade buttons are null here and cannot match, because a notice without an action has already
  // returned.
  const std::pair<const std::unique_ptr<MappedAction>*, MouseButton> buttons[] = {
      {&left, MouseButton::Left},     {&right, MouseButton::Right},
      {&middle, MouseButton::Middle}, {&forward, MouseButton::Forward},
      {&back, MouseButton::Back},
  };
  for (const auto& [action, button] : buttons) {
    if (action->get() != notice.action.Get()) continue;
    // A canceled notice counts as a release whatever the action's value says, so the button does
    // not stay down.
    Hardware().WriteMouseButton(m_VirtualMouse, button,
                                notice.phase != ActionPhase::Canceled && notice.IsPressed());
    return;
  }
}

void CustomVirtualMouseInput::MoveCursorTo(Vec2 position) {
  if (m_CursorTransform) m_CursorTransform->GetObject()->SetPosition(position);
}

}  // namespace keepward
