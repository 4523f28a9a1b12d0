#include "input/GameInput.h"

#include "abilities/SkillsStore.h"
#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/util/CustomDebug.h"
#include "engine/devices/ControlMapper.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/storage/PreferenceStore.h"
#include "input/MobileMaster.h"
#include "input/UIManager.h"

namespace keepward {
namespace {

/// Squared, in pixels: a tenth of a pixel is movement.
constexpr float kMouseMoveThreshold = 0.01f;
/// Squared, between two directions of length 1 or 0.
constexpr float kStickMoveThreshold = 0.01f;

float SquaredDistance(Vec2 a, Vec2 b) { return SquaredLength(a - b); }

Devices& Hardware() { return World::Get<Devices>(); }

bool IsTouchDevice() { return MobileMaster::Instance && MobileMaster::Instance->IsMobile(); }

}  // namespace

void GameInput::Awake() {
  if (!BecomeUnique(Instance, this)) return;
  playerInputActions.emplace();
  if (PreferenceStore::HasKey(PLAYER_PREFS_BINDINGS)) {
    // An unreadable text is warned about and changes nothing: the default keys stay.
    playerInputActions->Asset().LoadOverrides(
        PreferenceStore::Get<std::string>(PLAYER_PREFS_BINDINGS));
  }
  World::Get<ControlMapper>().OnActionChanged.Subscribe(this, &GameInput::HandleActionChanged);
  Hardware().OnDeviceRemoved.Subscribe(this, &GameInput::HandleDeviceRemoved);

  const auto player = playerInputActions->Player();
  player.Enable();
  player.ShowBook()->OnPerformed.Subscribe(this, &GameInput::HandleShowBook);
  player.Pause()->OnPerformed.Subscribe(this, &GameInput::HandlePause);
  player.CenterCamera()->OnPerformed.Subscribe(this, &GameInput::HandleCenterCamera);
  player.SwapWeapon()->OnPerformed.Subscribe(this, &GameInput::HandleSwapWeapon);
  player.Skill1()->OnPerformed.Subscribe(this, &GameInput::HandleSkill1);
  player.Skill2()->OnPerformed.Subscribe(this, &GameInput::HandleSkill2);
  player.SpeedTime()->OnPerformed.Subscribe(this, &GameInput::HandleSpeedTime);
  player.SlowTime()->OnPerformed.Subscribe(this, &GameInput::HandleSlowTime);
  player.StartWave()->OnPerformed.Subscribe(this, &GameInput::HandleStartWave);
  player.Accept()->OnPerformed.Subscribe(this, &GameInput::HandleAccept);
  player.ConstructRight()->OnPerformed.Subscribe(this, &GameInput::HandleConstructRight);
  player.ConstructLeft()->OnPerformed.Subscribe(this, &GameInput::HandleConstructLeft);
  player.ZoomIn()->OnPerformed.Subscribe(this, &GameInput::HandleZoomInStarted);
  player.ZoomOut()->OnPerformed.Subscribe(this, &GameInput::HandleZoomOutStarted);
  player.ZoomIn()->OnCanceled.Subscribe(this, &GameInput::HandleZoomInEnded);
  player.ZoomOut()->OnCanceled.Subscribe(this, &GameInput::HandleZoomOutEnded);
  player.CancelUI()->OnPerformed.Subscribe(this, &GameInput::HandleCancelUI);

  const auto ui = playerInputActions->UI();
  ui.Enable();
  ui.Navigate()->OnPerformed.Subscribe(this, &GameInput::HandleNavigate);

  _lastMousePosition = Hardware().PointerPosition();
  Hardware().OnAfterInput.Subscribe(this, &GameInput::CheckMovement);
}

void GameInput::OnDestroy() {
  if (!playerInputActions) return;
  playerInputActions->Player().Disable();
  playerInputActions->UI().Disable();
  playerInputActions.reset();
}

void GameInput::BlockAllEvents(bool block) {
  if (!playerInputActions) return;
  if (block) {
    playerInputActions->Disable();
  } else {
    playerInputActions->Enable();
  }
}

// Routing. The tower menu counts as a panel for everything but the two cancels, which close it.

bool GameInput::IsPanelOrTowerMenuOpen() const {
  const Ref<UIManager>& manager = UIManager::Instance;
  return !manager || manager->IsInUI() || manager->IsInFakeUI();
}

bool GameInput::IsNoPanelOpen() const {
  return UIManager::Instance && !UIManager::Instance->IsInUI();
}

void GameInput::HandleShowBook() { OnShowBookAction.Raise(); }
void GameInput::HandleCenterCamera() { OnCenterCameraAction.Raise(); }
void GameInput::HandleSwapWeapon() { OnSwapWeaponAction.Raise(); }
void GameInput::HandleNavigate() { OnNavigationAction.Raise(); }

void GameInput::HandlePause() {
  if (IsPanelOrTowerMenuOpen()) {
    OnCancelUIAction.Raise();
    return;
  }
  const Ref<SkillsStore> skills = FindOfType<SkillsStore>();
  if (skills && skills->IsCasting()) {
    OnCancelSkillAction.Raise();
  } else {
    OnPauseAction.Raise();
  }
}

void GameInput::HandleCancelUI() {
  if (IsPanelOrTowerMenuOpen()) OnCancelUIAction.Raise();
}

// An aimed skill is confirmed even over a panel: the aim began before the panel opened.
void GameInput::HandleAccept() {
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<SkillsStore> skills = hero ? hero->GetComponent<SkillsStore>() : nullptr;
  if (skills && skills->IsCasting()) {
    OnAcceptSkillAction.Raise();
  } else {
    OnAcceptAction.Raise();
  }
}

void GameInput::RaiseSkill(int slot) {
  if (IsNoPanelOpen()) OnSkillAction.Raise({.SkillN = slot});
}
void GameInput::HandleSkill1() { RaiseSkill(1); }
void GameInput::HandleSkill2() { RaiseSkill(2); }

void GameInput::HandleSpeedTime() {
  if (IsNoPanelOpen()) OnSpeedTimeAction.Raise();
}

void GameInput::HandleSlowTime() {
  if (IsNoPanelOpen()) OnSlowTimeAction.Raise();
}

void GameInput::HandleStartWave() {
  if (IsNoPanelOpen()) OnStartWaveAction.Raise();
}

void GameInput::HandleConstructRight() {
  if (!UIManager::Instance || UIManager::Instance->IsInUI()) {
    OnUINextTabAction.Raise();
  } else {
    OnConstructionAction.Raise();
  }
}

void GameInput::HandleConstructLeft() {
  if (!UIManager::Instance || UIManager::Instance->IsInUI()) {
    OnUIPrevTabAction.Raise();
  } else {
    OnConstructionAction.Raise();
  }
}

// The device. Any action that a control of a gamepad performs hands the game to the gamepad; any
// other control takes it back, except a click or a turn of the wheel of a mouse that stays still.

void GameInput::HandleActionChanged(const ActionNotice& notice) {
  if (notice.phase != ActionPhase::Performed || !notice.device) return;
  const Device& device = *notice.device;
  if (device.Name() == "VirtualMouse") return;
  if (device.Kind() == DeviceKind::Gamepad) {
    if (_activeGameDevice != GameDevice::Gamepad) SwitchDevice(GameDevice::Gamepad);
    return;
  }
  if (_activeGameDevice != GameDevice::Gamepad) return;
  if (device.Name() == "Mouse" && !IsMouseMoved()) return;
  SwitchDevice(GameDevice::KeyboardMouse);
}

// Unplugging the last gamepad hands the game back to the mouse, which is still there.
void GameInput::HandleDeviceRemoved(Ref<Device> device) {
  if (_activeGameDevice != GameDevice::Gamepad || device->Kind() != DeviceKind::Gamepad) return;
  for (const Ref<Device>& pad : Hardware().AllOf(DeviceKind::Gamepad)) {
    if (pad != device) return;
  }
  SwitchDevice(GameDevice::KeyboardMouse);
}

void GameInput::SwitchDevice(GameDevice device) {
  _activeGameDevice = device;
  CustomDebug::Log("Now playing with {}", boost::describe::enum_to_string(device, "?"));
  OnGameDeviceChanged.Raise();
}

// Movement, once a frame after the devices have had their events. Until then the questions are
// answered from the devices as they are, so that an action heard earlier in the frame agrees.

bool GameInput::MouseMovedSinceCheck() const {
  return SquaredDistance(Hardware().PointerPosition(), _lastMousePosition) > kMouseMoveThreshold;
}

bool GameInput::StickMovedSinceCheck() const {
  return SquaredDistance(GetGamepadCursorMovementNormalized(), _lastVirtualMousePosition) >
         kStickMoveThreshold;
}

bool GameInput::IsMouseMoved() const {
  return checkedFrame == Time::Frame() ? _isMouseMoved : MouseMovedSinceCheck();
}

bool GameInput::IsVirtualMouseMoved() const {
  return checkedFrame == Time::Frame() ? _isVirtualMouseMoved : StickMovedSinceCheck();
}

void GameInput::CheckMovement() {
  _isMouseMoved = MouseMovedSinceCheck();
  _isVirtualMouseMoved = StickMovedSinceCheck();
  checkedFrame = Time::Frame();
  _lastMousePosition = Hardware().PointerPosition();
  _lastVirtualMousePosition = GetGamepadCursorMovementNormalized();
  if (_isMouseMoved && _activeGameDevice == GameDevice::KeyboardMouse) OnMouseMoved.Raise();
  if (_isVirtualMouseMoved && _activeGameDevice == GameDevice::Gamepad) {
    OnVirtualMouseMoved.Raise();
  }
}

// Questions. The touch layer is asked only when the actions have nothing to say.

bool GameInput::IsPressingInteract() const {
  if (playerInputActions && playerInputActions->Player().Accept()->WasPerformedThisFrame()) {
    return true;
  }
  return MobileMaster::Instance && MobileMaster::Instance->IsPressingInteract();
}

bool GameInput::IsPressingMoveToPos() const {
  if (playerInputActions && playerInputActions->Player().MoveToPos()->WasPerformedThisFrame()) {
    return true;
  }
  return MobileMaster::Instance && MobileMaster::Instance->IsPressingMoveToPos();
}

std::string GameInput::GetBindingTextRaw(Binding binding) const {
  const auto action =
      playerInputActions ? playerInputActions->FindAction(EnumName(binding)) : nullptr;
  if (!action) return {};
  for (const ActionBinding& each : action->Bindings()) {
    const std::string& path = each.EffectivePath();
    constexpr std::string_view kKeyboard = "<Keyboard>/";
    if (!path.starts_with(kKeyboard)) continue;
    std::string key = path.substr(kKeyboard.size());
    for (char& letter : key) letter = static_cast<char>(std::toupper(letter));
    return key;
  }
  return {};
}

bool GameInput::IsZoomingIn() const {
  return _isZoomingIn || (MobileMaster::Instance && MobileMaster::Instance->IsZoomingIn());
}

bool GameInput::IsZoomingOut() const {
  return _isZoomingOut || (MobileMaster::Instance && MobileMaster::Instance->IsZoomingOut());
}

Vec2 GameInput::GetManualMovementNormalized() const {
  if (!playerInputActions || !UIManager::Instance || UIManager::Instance->IsInUI()) return {};
  return Normalized(playerInputActions->Player().Move()->Value());
}

Vec2 GameInput::GetGamepadCursorMovementNormalized() const {
  return Normalized(GetGamepadMovement());
}

Vec2 GameInput::GetGamepadMovement() const {
  return playerInputActions ? playerInputActions->Player().CursorPosition()->Value() : Vec2{};
}

Ref<MappedAction> GameInput::GetCursorPositionInput() const {
  return playerInputActions ? playerInputActions->Player().CursorPosition() : nullptr;
}

Vec2 GameInput::GetNavigationInput() const {
  return playerInputActions ? playerInputActions->UI().Navigate()->Value() : Vec2{};
}

// TODO: on a touch screen, ask the skill's pad on the HUD, once the touch layer has them.

bool GameInput::IsSkillPressed(const Ref<SkillSO>& /*skill*/) const {
  if (IsTouchDevice()) return false;
  return playerInputActions && playerInputActions->Player().Accept()->IsPressed();
}

bool GameInput::IsSkillReleased(const Ref<SkillSO>& /*skill*/) const {
  if (IsTouchDevice()) return false;
  return playerInputActions && playerInputActions->Player().Accept()->WasReleasedThisFrame();
}

bool GameInput::IsSkillCanceledPressedThisFrame(const Ref<SkillSO>& /*skill*/) const {
  if (IsTouchDevice()) return false;
  return playerInputActions && playerInputActions->Player().MoveToPos()->WasPressedThisFrame();
}

bool GameInput::IsSkillCanceledPressed(const Ref<SkillSO>& /*skill*/) const {
  if (IsTouchDevice()) return false;
  return playerInputActions && playerInputActions->Player().MoveToPos()->IsPressed();
}

}  // namespace keepward
