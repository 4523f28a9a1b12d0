#include "input/GameInput.h"

#include <utility>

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

/// The device in use outlives the scene: nobody puts the gamepad down while a map loads.
struct DeviceInUse final : System {
  GameDevice device = GameDevice::KeyboardMouse;
};

/// One binding of one action of the "Player" map.
struct BindingPlace {
  std::string_view action;
  int index;
};

/// The binding that a prompt of the control shows on that device. Movement shows the stick on a
/// gamepad; a control without an action has none.
std::optional<BindingPlace> ShownBinding(Binding binding, GameDevice device) {
  const bool pad = device == GameDevice::Gamepad;
  switch (binding) {
    case Binding::Up:
      return BindingPlace{"Move", pad ? 9 : 1};
    case Binding::Down:
      return BindingPlace{"Move", pad ? 9 : 2};
    case Binding::Left:
      return BindingPlace{"Move", pad ? 9 : 3};
    case Binding::Right:
      return BindingPlace{"Move", pad ? 9 : 4};
    case Binding::CursorMove:
      return BindingPlace{"CursorPosition", 0};
    case Binding::Move:
      return BindingPlace{"Move", 9};
    case Binding::Skill3:
    case Binding::Skill4:
      return std::nullopt;
    default:
      return BindingPlace{EnumName(binding), pad ? 1 : 0};
  }
}

/// The binding that a rebinding of the control on that device changes. The four walking keys are
/// always the keyboard's; the controls without a button of their own fall on walking up.
BindingPlace ReboundBinding(Binding binding, GameDevice device) {
  switch (binding) {
    case Binding::Up:
    case Binding::Skill3:
    case Binding::Skill4:
    case Binding::CursorMove:
    case Binding::Move:
      return {"Move", 1};
    case Binding::Down:
      return {"Move", 2};
    case Binding::Left:
      return {"Move", 3};
    case Binding::Right:
      return {"Move", 4};
    default:
      return {EnumName(binding), device == GameDevice::Gamepad ? 1 : 0};
  }
}

/// A stick, or one of its directions, never becomes a button.
constexpr std::string_view kSticks[] = {"<Gamepad>/leftStick",       "<Gamepad>/rightStick",
                                        "<Gamepad>/leftStick/up",    "<Gamepad>/leftStick/down",
                                        "<Gamepad>/leftStick/left",  "<Gamepad>/leftStick/right",
                                        "<Gamepad>/rightStick/up",   "<Gamepad>/rightStick/down",
                                        "<Gamepad>/rightStick/left", "<Gamepad>/rightStick/right"};

/// Real seconds that a rebinding waits after a press for a better one.
constexpr float kRebindWait = 0.1f;

/// The movement stick's binding of `Move`, and the cursor's of `CursorPosition`.
constexpr int kMoveStickIndex = 9;
constexpr int kCursorStickIndex = 0;

}  // namespace

void GameInput::Awake() {
  if (!BecomeUnique(Instance, this)) return;
  playerInputActions.emplace();
  LoadStoredBindings();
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
  if (!Hardware().AllOf(DeviceKind::Gamepad).empty()) {
    _activeGameDevice = World::Get<DeviceInUse>().device;
  }
}

void GameInput::OnDestroy() {
  if (!playerInputActions) return;
  onRebindingDone = {};
  CancelRebinding();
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
  World::Get<DeviceInUse>().device = device;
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

// The player's own keys, stored in the preferences as the overrides of the whole sheet.

void GameInput::LoadStoredBindings() {
  if (!PreferenceStore::HasKey(PLAYER_PREFS_BINDINGS)) return;
  const auto stored = PreferenceStore::Get<std::string>(PLAYER_PREFS_BINDINGS);
  if (!playerInputActions->Asset().LoadOverrides(stored)) {
    CustomDebug::Log("The stored keys cannot be read; playing with the default keys");
  }
}

void GameInput::StoreBindings() {
  PreferenceStore::Set<std::string>(PLAYER_PREFS_BINDINGS,
                                    playerInputActions->Asset().SaveOverrides());
  PreferenceStore::Save();
}

std::string GameInput::GetTextKeyBinding(const ActionBinding& binding) {
  return World::Get<ControlMapper>().DisplayName(binding);
}

std::string GameInput::GetBindingTextRaw(Binding binding) const {
  const auto place = ShownBinding(binding, _activeGameDevice);
  const auto action = place && playerInputActions
                          ? playerInputActions->Player().Get()->FindAction(place->action)
                          : nullptr;
  if (!action || place->index >= static_cast<int>(action->Bindings().size())) {
    return std::string(kNoBindingText);
  }
  return GetTextKeyBinding(action->Bindings()[place->index]);
}

void GameInput::RebindBinding(Binding binding, std::function<void()> onDone) {
  if (!playerInputActions) {
    if (onDone) onDone();
    return;
  }
  // One that is still waiting is abandoned first, and hands its own caller back.
  CancelRebinding();
  const BindingPlace place = ReboundBinding(binding, _activeGameDevice);
  const Ref<MappedAction> action = playerInputActions->Player().Get()->FindAction(place.action);
  if (!action) {
    if (onDone) onDone();
    return;
  }
  playerInputActions->Player().Disable();
  rebinding = true;
  onRebindingDone = std::move(onDone);
  const int index = place.index;
  const std::string oldPath = action->Bindings()[index].EffectivePath();

  RebindRequest request{.action = action, .bindingIndex = index};
  request.excludedPaths.emplace_back(_activeGameDevice == GameDevice::Gamepad ? "Keyboard"
                                                                              : "Gamepad");
  for (const std::string_view stick : kSticks) request.excludedPaths.emplace_back(stick);
  request.waitAfterMatch = kRebindWait;
  request.onComplete = [this, action, index, oldPath] { FinishRebinding(action, index, oldPath); };
  request.onCancel = [this] { EndRebinding(); };
  World::Get<ControlMapper>().StartRebinding(std::move(request));
}

void GameInput::FinishRebinding(Ref<MappedAction> action, int index, const std::string& oldPath) {
  const std::string newPath = action->Bindings()[index].EffectivePath();
  CustomDebug::Log("Rebound {} from {} to {}", action->FullName(), oldPath, newPath);
  // The control that had the new key takes the old one, so that no key does two things. Only the
  // game's own actions are asked, and not the bindings of the rebound one.
  bool swapped = false;
  for (const Ref<MappedAction>& other : playerInputActions->Player().Get()->Actions()) {
    if (other == action) continue;
    const auto& bindings = other->Bindings();
    for (int k = 0; k < static_cast<int>(bindings.size()) && !swapped; ++k) {
      if (bindings[k].IsComposite() || bindings[k].EffectivePath() != newPath) continue;
      action->SetOverride(index, newPath);
      other->SetOverride(k, oldPath);
      CustomDebug::Log("{} had {} and takes {}", other->FullName(), newPath, oldPath);
      swapped = true;
    }
    if (swapped) break;
  }
  EndRebinding();
  StoreBindings();
  OnKeyBindingChanged.Raise();
}

void GameInput::CancelRebinding() {
  if (rebinding) World::Get<ControlMapper>().CancelRebinding();
}

void GameInput::EndRebinding() {
  rebinding = false;
  if (playerInputActions) playerInputActions->Player().Enable();
  if (auto done = std::exchange(onRebindingDone, {})) done();
}

void GameInput::SwapRebindBindingSticks() {
  if (!playerInputActions || _activeGameDevice != GameDevice::Gamepad) return;
  const auto player = playerInputActions->Player();
  const auto ui = playerInputActions->UI();
  player.Disable();
  ui.Disable();
  const Ref<MappedAction> move = player.Move();
  const Ref<MappedAction> cursor = player.CursorPosition();
  const std::string movePath = move->Bindings()[kMoveStickIndex].EffectivePath();
  const std::string cursorPath = cursor->Bindings()[kCursorStickIndex].EffectivePath();
  CustomDebug::Log("Swapping the sticks: walking on {}, the cursor on {}", movePath, cursorPath);
  move->SetOverride(kMoveStickIndex, cursorPath);
  cursor->SetOverride(kCursorStickIndex, movePath);
  player.Enable();
  ui.Enable();
  StoreBindings();
  OnKeyBindingChanged.Raise();
  OnStickBindingChanged.Raise();
}

void GameInput::ResetToDefaultBindings() {
  if (!playerInputActions) return;
  const auto player = playerInputActions->Player();
  // The sticks go back to their own roles too, and whoever holds the cursor's stick is told.
  const bool sticksSwapped =
      !player.Move()->Bindings()[kMoveStickIndex].overridePath.empty() ||
      !player.CursorPosition()->Bindings()[kCursorStickIndex].overridePath.empty();
  playerInputActions->Asset().RemoveOverrides();
  PreferenceStore::DeleteKey(PLAYER_PREFS_BINDINGS);
  PreferenceStore::Save();
  CustomDebug::Log("Back to the default keys");
  OnKeyBindingChanged.Raise();
  if (sticksSwapped) OnStickBindingChanged.Raise();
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

// On a touch screen the skill's pad on the HUD answers; elsewhere accept and the walk order.

bool GameInput::IsSkillPressed(const Ref<SkillSO>& skill) const {
  if (IsTouchDevice()) return MobileMaster::Instance->IsSkillPressed(skill);
  return playerInputActions && playerInputActions->Player().Accept()->IsPressed();
}

bool GameInput::IsSkillReleased(const Ref<SkillSO>& skill) const {
  if (IsTouchDevice()) return MobileMaster::Instance->IsSkillReleased(skill);
  return playerInputActions && playerInputActions->Player().Accept()->WasReleasedThisFrame();
}

bool GameInput::IsSkillCanceledPressedThisFrame(const Ref<SkillSO>& skill) const {
  if (IsTouchDevice()) return MobileMaster::Instance->IsSkillCancelPressedThisFramed(skill);
  return playerInputActions && playerInputActions->Player().MoveToPos()->WasPressedThisFrame();
}

bool GameInput::IsSkillCanceledPressed(const Ref<SkillSO>& skill) const {
  if (IsTouchDevice()) return MobileMaster::Instance->IsSkillCancelPressed(skill);
  return playerInputActions && playerInputActions->Player().MoveToPos()->IsPressed();
}

}  // namespace keepward
