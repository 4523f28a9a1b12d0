/*
 * Keeps three things in step: which pointer is visible, how the mouse is locked, and which of the
 * two gives the position. Device changes go through UpdateVisibility, while movement and
 * navigation events make smaller corrections on top of it. ShowCursorMouse and HideCursorMouse set
 * `_cursorPosIsMouse` along with the visibility, so GetCursorPosition follows whichever was called
 * last.
 */
#include "input/cursor/CursorVisibilityMaster.h"

#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "input/gamepad/VirtualMouseUI.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {
namespace {

HardwareCursor& Pointer() { return World::Get<HardwareCursor>(); }

// Without a UIManager this counts as a menu, so navigation hides the cursors there too.
bool IsInMenu() { return !UIManager::Instance || UIManager::Instance->IsInUI(); }

}  // namespace

Vec2 CursorVisibilityMaster::GetCursorPosition() const {
  // Falls back to the device's pointer when there is no virtual cursor to ask.
  const bool virtualCursor = !_cursorPosIsMouse && VirtualMouseUI::Instance;
  const Vec2 screenPoint = virtualCursor ? VirtualMouseUI::Instance->GetVirtualMousePosition()
                                         : World::Get<Devices>().PointerPosition();
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera the result stays in screen pixels.
  return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

CursorLockMode CursorVisibilityMaster::GetRightLockCursor(bool shown) {
  // Tested first, so the player's wish to confine the mouse wins whether or not the pointer shows.
  if (SettingsManager::Instance && SettingsManager::Instance->ShouldLockCursor()) {
    return CursorLockMode::Confined;
  }
  if (shown) return CursorLockMode::None;
  return IsInMenu() ? CursorLockMode::Locked : CursorLockMode::None;
}

void CursorVisibilityMaster::Start() {
  if (const Ref<GameInput>& input = GameInput::Instance) {
    input->OnGameDeviceChanged.Subscribe(this, &CursorVisibilityMaster::UpdateVisibility);
    input->OnMouseMoved.Subscribe(this, &CursorVisibilityMaster::HandleMouseMoved);
    input->OnVirtualMouseMoved.Subscribe(this, &CursorVisibilityMaster::HandleVirtualMouseMoved);
    input->OnNavigationAction.Subscribe(this, &CursorVisibilityMaster::HandleNavigation);
  }
  if (UIManager::Instance) {
    UIManager::Instance->OnUIStateChanged.Subscribe(this,
                                                    &CursorVisibilityMaster::HandleUIStateChanged);
  }
  // The events tell only of changes, so the starting state is set here.
  UpdateVisibility();
}

void CursorVisibilityMaster::ShowCursorMouse() {
  Pointer().SetVisible(true);
  Pointer().SetLockMode(GetRightLockCursor(true));
  _cursorPosIsMouse = true;
}

void CursorVisibilityMaster::HideCursorMouse() {
  Pointer().SetVisible(false);
  Pointer().SetLockMode(GetRightLockCursor(false));
  _cursorPosIsMouse = false;
}

void CursorVisibilityMaster::UpdateVisibility() {
  const bool gamepad =
      GameInput::Instance && GameInput::Instance->GetActiveGameDevice() == GameDevice::Gamepad;
  if (const Ref<VirtualMouseUI>& cursor = VirtualMouseUI::Instance) {
    if (gamepad) {
      cursor->ShowVirtualMouse();
    } else {
      cursor->HideVirtualMouse();
    }
  }
  if (gamepad) {
    HideCursorMouse();
  } else {
    ShowCursorMouse();
  }
}

void CursorVisibilityMaster::HandleVirtualMouseMoved() {
  const Ref<VirtualMouseUI>& cursor = VirtualMouseUI::Instance;
  if (!cursor || GameInput::Instance->GetActiveGameDevice() != GameDevice::Gamepad) return;
  cursor->ShowVirtualMouse();
  HideCursorMouse();
  // HideCursorMouse has just chosen the lock for a hidden pointer, which in a menu is Locked. The
  // virtual cursor is on show, so the lock is set again as for a visible one: Confined or None.
  Pointer().SetLockMode(GetRightLockCursor(true));
}

// In play the stick that walks the hero and the d-pad that sets the pace are navigation too, and
// must not take away the cursor that the player is aiming with.
void CursorVisibilityMaster::HandleNavigation() {
  // A mouse that is moving outranks navigation, so its pointer stays.
  if (GameInput::Instance->IsMouseMoved() || !IsInMenu()) return;
  HideCursorMouse();
  // A virtual cursor that is moving stays as well; only an idle one is hidden.
  if (!GameInput::Instance->IsVirtualMouseMoved() && VirtualMouseUI::Instance) {
    VirtualMouseUI::Instance->HideVirtualMouse();
  }
}

void CursorVisibilityMaster::HandleUIStateChanged() {
  // Back in play, this restores the cursor that navigation may have hidden in the menu. Opening a
  // menu changes nothing here.
  if (!UIManager::Instance->IsInUI()) UpdateVisibility();
}

}  // namespace keepward
