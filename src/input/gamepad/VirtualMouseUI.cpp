/*
 * Looks after the cursor's picture and restarts the driver that moves it. A restart hands over the
 * stick, disables the driver at once and enables it again at the end of the frame, which replaces
 * its mouse device. Update corrects the scale and drawing order, and LateUpdate then corrects the
 * position in both the device and the picture.
 */
#include "input/gamepad/VirtualMouseUI.h"

#include "engine/devices/Devices.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Screen.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"
#include "input/gamepad/CustomVirtualMouseInput.h"

namespace keepward {

void VirtualMouseUI::Awake() {
  Instance = this;
  _virtualMouseInput = GetComponent<CustomVirtualMouseInput>();
}

void VirtualMouseUI::Start() {
  // Leaving before the subscription means that a swapped stick does not restart the driver on a
  // touch device.
  if (MobileMaster::Instance && MobileMaster::Instance->IsMobile()) {
    Owner().SetActive(false);
    return;
  }
  KeepPixelSize();
  ResetVirtualMouseToCenter();
  if (GameInput::Instance) {
    GameInput::Instance->OnStickBindingChanged.Subscribe(this, &VirtualMouseUI::ResetVirtualMouse);
  }
  ResetVirtualMouse();
}

void VirtualMouseUI::ResetVirtualMouseToCenter() {
  _virtualMouse->GetObject()->SetPosition(Vec2(Screen::Width() / 2, Screen::Height() / 2));
}

void VirtualMouseUI::ResetVirtualMouse() {
  if (!_virtualMouseInput) return;
  if (GameInput::Instance) {
    _virtualMouseInput->SetStickAction(GameInput::Instance->GetCursorPositionInput());
  }
  _virtualMouseInput->SetEnabled(false);
  StartRoutine(EnableDriverAtEndOfFrame());
}

Routine VirtualMouseUI::EnableDriverAtEndOfFrame() {
  co_await EndOfFrame();
  // The driver may have gone during the wait, so it is tested again.
  if (_virtualMouseInput) _virtualMouseInput->SetEnabled(true);
}

void VirtualMouseUI::Update() {
  KeepPixelSize();
  if (const Ref<SceneObject> parent = Owner().Parent()) {
    // Later siblings are drawn over earlier ones, so the last place keeps the cursor on top even
    // when others are added.
    const int last = static_cast<int>(parent->Children().size()) - 1;
    if (Owner().SiblingIndex() != last) Owner().SetSiblingIndex(last);
  }
}

// The picture stays where it is on the screen while its scale changes under it.
void VirtualMouseUI::KeepPixelSize() {
  if (!_canvasRectTransform) return;
  const float canvasScale = _canvasRectTransform->GetObject()->LocalScale().x;
  const Vec2 undone(1 / canvasScale);
  // A canvas scale of 0.5 gives 2 here. A scale of 0 has no inverse, and the infinite result is
  // dropped before use.
  if (canvasScale == 0 || Owner().LocalScale() == undone) return;
  const Vec2 position = GetVirtualMousePosition();
  Owner().SetLocalScale(undone);
  _virtualMouse->GetObject()->SetPosition(position);
}

void VirtualMouseUI::LateUpdate() {
  if (!_virtualMouseInput || !_virtualMouseInput->IsEnabled()) return;
  const Ref<Device> mouse = _virtualMouseInput->VirtualMouse();
  if (!mouse) return;
  const Vec2 screen = Screen::Size();
  const Vec2 position = mouse->Position();
  const Vec2 kept = glm::clamp(position, screen * kEdgeMargin, screen * (1 - kEdgeMargin));
  if (kept == position) return;
  // The driver starts its next step from the device's position, so moving only the picture would
  // let it jump back out.
  World::Get<Devices>().WriteMousePosition(mouse, kept);
  _virtualMouse->GetObject()->SetPosition(kept);
}

// The other methods use the image without a test and depend on this check.
void VirtualMouseUI::CheckContent() const {
  if (!_virtualMouse) throw Failure("the gamepad's cursor needs its image, _virtualMouse");
}

}  // namespace keepward
