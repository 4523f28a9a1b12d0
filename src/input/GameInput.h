#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/types/Binding.h"
#include "core/types/GameDevice.h"
#include "engine/scene/Component.h"
#include "input/PlayerInputActions.h"

namespace keepward {

class SkillSO;

/// The one reader of the game's input actions. It turns each into one game event, chosen by
/// whether a panel is open and whether the hero is aiming a skill, so that listeners never read
/// keys; it answers the per-frame questions about held and pressed inputs; and it keeps track of
/// whether the keyboard and mouse or a gamepad is being played with.
class GameInput final : public Component {
 public:
  /// The preference that holds the player's own keys.
  static constexpr std::string_view PLAYER_PREFS_BINDINGS = "InputBindings";
  static inline Ref<GameInput> Instance;

  struct OnSkillActionArgs {
    /// The skill slot, 1 or 2.
    int SkillN = 0;
  };

  /// What a prompt shows for a control without a key.
  static constexpr std::string_view kNoBindingText = "Not Found";

  /// The key or button of the control on the device in use, with the player's own keys, as a
  /// prompt shows it: "Q", "Escape", "Up Arrow", "LMB", "A", "LS"; `kNoBindingText` for a control
  /// that has none.
  std::string GetBindingTextRaw(Binding binding) const;
  /// The text of that binding's key or button.
  static std::string GetTextKeyBinding(const ActionBinding& binding);

  // A cancel with a panel open closes the panel; with none, it cancels an aimed skill or pauses.
  Event<> OnCancelUIAction;
  Event<> OnCancelSkillAction;
  Event<> OnAcceptSkillAction;
  Event<> OnPauseAction;
  Event<> OnShowBookAction;
  Event<> OnCenterCameraAction;
  Event<> OnSwapWeaponAction;
  Event<> OnSpeedTimeAction;
  Event<> OnSlowTimeAction;
  Event<> OnStartWaveAction;
  Event<const OnSkillActionArgs&> OnSkillAction;
  Event<> OnKeyBindingChanged;
  Event<> OnStickBindingChanged;
  /// The construct keys with no panel open; with one, they turn its pages.
  Event<> OnConstructionAction;
  Event<> OnAcceptAction;
  Event<> OnNavigationAction;
  /// After the device that drives the cursor and the prompts switched.
  Event<> OnGameDeviceChanged;
  Event<> OnUINextTabAction;
  Event<> OnUIPrevTabAction;
  /// In a frame in which the mouse moved while the keyboard and mouse are being played with.
  Event<> OnMouseMoved;
  /// In a frame in which the cursor stick turned, or was pushed or let go, while a gamepad is.
  Event<> OnVirtualMouseMoved;

  /// While blocked, no action fires and the questions below that read actions hear nothing.
  void BlockAllEvents(bool block);

  GameDevice GetActiveGameDevice() const { return _activeGameDevice; }
  /// Accept, or a tap on a touch screen, in this frame.
  bool IsPressingInteract() const;
  /// The order to walk, or a tap on a touch screen, in this frame.
  bool IsPressingMoveToPos() const;
  /// A zoom key is held, or a pinch closed or opened in this frame.
  bool IsZoomingIn() const;
  bool IsZoomingOut() const;
  /// Where the hero is told to walk, of length 1 or 0; 0 while a panel is open.
  Vec2 GetManualMovementNormalized() const;
  /// Where the cursor stick points, of length 1 or 0.
  Vec2 GetGamepadCursorMovementNormalized() const;
  Vec2 GetGamepadMovement() const;
  Ref<MappedAction> GetCursorPositionInput() const;
  Vec2 GetNavigationInput() const;
  bool IsMouseMoved() const;
  bool IsVirtualMouseMoved() const;

  // For aiming a skill: on a touch screen its pad on the HUD, otherwise accept and the walk order.
  bool IsSkillPressed(const Ref<SkillSO>& skill) const;
  bool IsSkillReleased(const Ref<SkillSO>& skill) const;
  bool IsSkillCanceledPressedThisFrame(const Ref<SkillSO>& skill) const;
  bool IsSkillCanceledPressed(const Ref<SkillSO>& skill) const;

  /// Waits for the next key or button of the device in use and gives it to the control. The game's
  /// own actions are off until then; the menus keep working. A control that had the new key
  /// already is given the old one. The player's keys are stored, `OnKeyBindingChanged` is raised
  /// and `onDone` is called; `onDone` is also called if the wait is abandoned.
  void RebindBinding(Binding binding, std::function<void()> onDone = {});
  /// With a gamepad in use, the sticks swap their roles of walking and of moving the cursor.
  /// Otherwise nothing happens.
  void SwapRebindBindingSticks();
  /// Forgets all of the player's own keys.
  void ResetToDefaultBindings();
  bool IsRebinding() const { return rebinding; }
  /// Gives up a wait for a new key: the game's actions come back and the caller is told.
  void CancelRebinding();

 private:
  void Awake() override;
  void OnDestroy() override;

  void HandleShowBook();
  void HandlePause();
  void HandleCenterCamera();
  void HandleSwapWeapon();
  void HandleSkill1();
  void HandleSkill2();
  void HandleSpeedTime();
  void HandleSlowTime();
  void HandleStartWave();
  void HandleAccept();
  void HandleConstructRight();
  void HandleConstructLeft();
  void HandleZoomInStarted() { _isZoomingIn = true; }
  void HandleZoomInEnded() { _isZoomingIn = false; }
  void HandleZoomOutStarted() { _isZoomingOut = true; }
  void HandleZoomOutEnded() { _isZoomingOut = false; }
  void HandleCancelUI();
  void HandleNavigate();
  void HandleActionChanged(const ActionNotice& notice);
  void HandleDeviceRemoved(Ref<Device> device);
  void CheckMovement();

  void LoadStoredBindings();
  void StoreBindings();
  void FinishRebinding(Ref<MappedAction> action, int index, const std::string& oldPath);
  void EndRebinding();

  void RaiseSkill(int slot);
  void SwitchDevice(GameDevice device);
  bool IsPanelOrTowerMenuOpen() const;
  bool IsNoPanelOpen() const;
  bool MouseMovedSinceCheck() const;
  bool StickMovedSinceCheck() const;

  std::optional<PlayerInputActions> playerInputActions;
  bool _isZoomingIn = false;
  bool _isZoomingOut = false;
  GameDevice _activeGameDevice = GameDevice::KeyboardMouse;
  Vec2 _lastMousePosition{};
  bool _isMouseMoved = false;
  Vec2 _lastVirtualMousePosition{};
  bool _isVirtualMouseMoved = false;
  /// The frame whose movement the two flags tell.
  int64_t checkedFrame = -1;
  bool rebinding = false;
  std::function<void()> onRebindingDone;
};

}  // namespace keepward
