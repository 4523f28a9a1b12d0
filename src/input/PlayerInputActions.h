/*
 * Wraps one set of input actions and gives typed access to its two maps, "Player" and "UI". The
 * wrapper owns the set and keeps one array of action handles per map; the light views returned by
 * Player() and UI() hold just a pointer back and reach those arrays by fixed index. Receivers
 * registered through a view are kept in the wrapper, so they outlast the view. A view must not
 * outlive its wrapper, and the accessors' numbers must agree with the order of the stored handles.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/devices/ActionSet.h"

namespace keepward {

class ActionSheet;

/// Hears every notice of the "Player" actions: one method for each, in the order of the sheet.
class IPlayerActions {
 public:
  virtual ~IPlayerActions() = default;
  virtual void OnMove(const ActionNotice& context) = 0;
  virtual void OnSwapWeapon(const ActionNotice& context) = 0;
  virtual void OnSkill1(const ActionNotice& context) = 0;
  virtual void OnSkill2(const ActionNotice& context) = 0;
  virtual void OnPause(const ActionNotice& context) = 0;
  virtual void OnShowBook(const ActionNotice& context) = 0;
  virtual void OnCenterCamera(const ActionNotice& context) = 0;
  virtual void OnSpeedTime(const ActionNotice& context) = 0;
  virtual void OnSlowTime(const ActionNotice& context) = 0;
  virtual void OnStartWave(const ActionNotice& context) = 0;
  virtual void OnAccept(const ActionNotice& context) = 0;
  virtual void OnCursorPosition(const ActionNotice& context) = 0;
  virtual void OnZoomIn(const ActionNotice& context) = 0;
  virtual void OnZoomOut(const ActionNotice& context) = 0;
  virtual void OnConstructRight(const ActionNotice& context) = 0;
  virtual void OnConstructLeft(const ActionNotice& context) = 0;
  virtual void OnMousePosition(const ActionNotice& context) = 0;
  virtual void OnMoveToPos(const ActionNotice& context) = 0;
  virtual void OnCancelUI(const ActionNotice& context) = 0;
};

/// Hears every notice of the "UI" actions, in the order of the sheet.
class IUIActions {
 public:
  virtual ~IUIActions() = default;
  virtual void OnNavigate(const ActionNotice& context) = 0;
  virtual void OnSubmit(const ActionNotice& context) = 0;
  virtual void OnCancel(const ActionNotice& context) = 0;
  virtual void OnPoint(const ActionNotice& context) = 0;
  virtual void OnClick(const ActionNotice& context) = 0;
  virtual void OnScrollWheel(const ActionNotice& context) = 0;
  virtual void OnMiddleClick(const ActionNotice& context) = 0;
  virtual void OnRightClick(const ActionNotice& context) = 0;
  virtual void OnTrackedDevicePosition(const ActionNotice& context) = 0;
  virtual void OnTrackedDeviceOrientation(const ActionNotice& context) = 0;
};

/// A working copy of the game's action sheet, "PlayerInputActions" in `content/input`, with a
/// handle on each of its actions. Its actions begin disabled and stop when it is disposed.
class PlayerInputActions {
 public:
  static constexpr std::string_view kSheetName = "PlayerInputActions";
  // Sizes the handle array, so it must match the accessors below: 19 gives indices 0 to 18, Move
  // to CancelUI. A new action needs this count, an accessor and an interface method changed
  // together.
  static constexpr int kPlayerActionCount = 19;
  static constexpr int kUIActionCount = 10;

  /// Of the game's own sheet. Throws if the sheet lacks a map or an action that the game reads.
  PlayerInputActions();
  explicit PlayerInputActions(const ActionSheet& sheet);
  ~PlayerInputActions();
  // Copying is barred, and with it the implicit move, so the object keeps its address. The views
  // rely on that, since each stores a plain pointer to it.
  PlayerInputActions(const PlayerInputActions&) = delete;
  PlayerInputActions& operator=(const PlayerInputActions&) = delete;

  /// Ends every action and every receiver's subscription. The handles then test false.
  void Dispose();

  // The reference leads into a set that this object owns, so it must not be kept beyond the
  // owner's life.
  ActionSet& Asset() const { return *asset; }
  const std::string& BindingMask() const { return asset->Filter().bindingGroup; }
  void SetBindingMask(std::string group);
  // No list and an empty list are distinct values here, so test the optional before reading the
  // devices.
  const std::optional<std::vector<Ref<Device>>>& GetDevices() const {
    return asset->Filter().devices;
  }
  void SetDevices(std::optional<std::vector<Ref<Device>>> devices);
  const std::vector<ControlScheme>& ControlSchemes() const { return asset->Schemes(); }
  bool Contains(Ref<MappedAction> action) const { return asset->Contains(action); }
  std::vector<Ref<MappedAction>> Actions() const { return asset->Actions(); }
  std::vector<ActionBinding> Bindings() const { return asset->Bindings(); }
  /// By name, "Map/Action" or identifier. A miss throws if asked to.
  Ref<MappedAction> FindAction(std::string_view key, bool throwIfNotFound = false) const;
  std::optional<ActionSet::BindingPlace> FindBinding(const ActionBinding& mask) const {
    return asset->FindBinding(mask);
  }
  // Goes to the entire set; a view's Enable switches one map alone.
  void Enable() { asset->Enable(); }
  void Disable() { asset->Disable(); }

  /// The "Player" map, with a handle on each action.
  class PlayerActions {
   public:
    // Each accessor is bound to a place in the array, not to a name: StartWave() calls At(9),
    // which reads m_PlayerActions[9], the tenth handle. Inserting an action midway shifts the
    // later numbers, and a wrong number still compiles but yields another action.
    Ref<MappedAction> Move() const { return At(0); }
    Ref<MappedAction> SwapWeapon() const { return At(1); }
    Ref<MappedAction> Skill1() const { return At(2); }
    Ref<MappedAction> Skill2() const { return At(3); }
    Ref<MappedAction> Pause() const { return At(4); }
    Ref<MappedAction> ShowBook() const { return At(5); }
    Ref<MappedAction> CenterCamera() const { return At(6); }
    Ref<MappedAction> SpeedTime() const { return At(7); }
    Ref<MappedAction> SlowTime() const { return At(8); }
    Ref<MappedAction> StartWave() const { return At(9); }
    Ref<MappedAction> Accept() const { return At(10); }
    Ref<MappedAction> CursorPosition() const { return At(11); }
    Ref<MappedAction> ZoomIn() const { return At(12); }
    Ref<MappedAction> ZoomOut() const { return At(13); }
    Ref<MappedAction> ConstructRight() const { return At(14); }
    Ref<MappedAction> ConstructLeft() const { return At(15); }
    Ref<MappedAction> MousePosition() const { return At(16); }
    Ref<MappedAction> MoveToPos() const { return At(17); }
    Ref<MappedAction> CancelUI() const { return At(18); }

    Ref<ActionMap> Get() const { return wrapper->m_Player; }
    // Lets a view be passed wherever a map handle is expected, without calling Get().
    operator Ref<ActionMap>() const { return Get(); }
    // Const because the view itself does not change; the call goes through to the map that all
    // views of this wrapper share.
    void Enable() const { Get()->Enable(); }
    void Disable() const { Get()->Disable(); }
    bool IsEnabled() const { return Get()->IsEnabled(); }

    /// Its methods hear each action's started, performed and canceled notices, until it is
    /// removed or destroyed. Adding it twice changes nothing.
    void AddCallbacks(Ref<IPlayerActions> receiver) const;
    void RemoveCallbacks(Ref<IPlayerActions> receiver) const;
    /// Removes every other receiver.
    void SetCallbacks(Ref<IPlayerActions> receiver) const;

   private:
    friend class PlayerInputActions;
    // Private, so that outside code gets its views from Player(), which may call this as a friend.
    // The address is kept without ownership.
    explicit PlayerActions(const PlayerInputActions& wrapper) : wrapper(&wrapper) {}
    // The array's operator[] does no range check, so the index must stay within 0 to 18.
    Ref<MappedAction> At(int index) const { return wrapper->m_PlayerActions[index]; }

    const PlayerInputActions* wrapper;
  };

  /// The "UI" map, with a handle on each action.
  class UIActions {
   public:
    // Numbering restarts at 0, as this map has an array of its own: Click() reads m_UIActions[4].
    Ref<MappedAction> Navigate() const { return At(0); }
    Ref<MappedAction> Submit() const { return At(1); }
    Ref<MappedAction> Cancel() const { return At(2); }
    Ref<MappedAction> Point() const { return At(3); }
    Ref<MappedAction> Click() const { return At(4); }
    Ref<MappedAction> ScrollWheel() const { return At(5); }
    Ref<MappedAction> MiddleClick() const { return At(6); }
    Ref<MappedAction> RightClick() const { return At(7); }
    Ref<MappedAction> TrackedDevicePosition() const { return At(8); }
    Ref<MappedAction> TrackedDeviceOrientation() const { return At(9); }

    Ref<ActionMap> Get() const { return wrapper->m_UI; }
    operator Ref<ActionMap>() const { return Get(); }
    void Enable() const { Get()->Enable(); }
    void Disable() const { Get()->Disable(); }
    bool IsEnabled() const { return Get()->IsEnabled(); }

    void AddCallbacks(Ref<IUIActions> receiver) const;
    void RemoveCallbacks(Ref<IUIActions> receiver) const;
    void SetCallbacks(Ref<IUIActions> receiver) const;

   private:
    friend class PlayerInputActions;
    explicit UIActions(const PlayerInputActions& wrapper) : wrapper(&wrapper) {}
    Ref<MappedAction> At(int index) const { return wrapper->m_UIActions[index]; }

    const PlayerInputActions* wrapper;
  };

  // Builds a fresh view on each call, at the cost of one pointer. Nothing is lost when it goes,
  // because the wrapper holds the handles and registrations.
  PlayerActions Player() const { return PlayerActions(*this); }
  UIActions UI() const { return UIActions(*this); }

  // The schemes by name. Each throws if the sheet lacks it.
  const ControlScheme& KeyboardMouseScheme() const;
  const ControlScheme& GamepadScheme() const;
  const ControlScheme& TouchScheme() const;
  const ControlScheme& JoystickScheme() const;
  const ControlScheme& XRScheme() const;
  const ControlScheme& Gamepad1Scheme() const;

 private:
  /// A receiver's subscriptions live as long as this.
  template <class Receiver>
  struct Registration {
    Ref<Receiver> receiver;
    // Kept on the heap so that its address stays put when the vector grows and moves its entries.
    // The unique_ptr also makes an entry move-only, so two entries cannot share one lifetime.
    std::unique_ptr<Object> lifetime = std::make_unique<Object>();
  };

  template <class Receiver, size_t N>
  using Methods = std::array<void (Receiver::*)(const ActionNotice&), N>;

  // N is shared by the handles and the method table, so lists of different length fail to compile.
  // The order within them is not checked by the compiler.
  template <class Receiver, size_t N>
  static void Register(std::vector<Registration<Receiver>>& registrations,
                       const std::array<Ref<MappedAction>, N>& actions,
                       const Methods<Receiver, N>& methods, Ref<Receiver> receiver);
  template <class Receiver>
  static void Unregister(std::vector<Registration<Receiver>>& registrations,
                         Ref<Receiver> receiver);

  // Const, yet able to write to the caller's slot through cachedIndex; the index members below are
  // mutable for that.
  const ControlScheme& Scheme(std::string_view name, int& cachedIndex) const;

  // Declared first and so destroyed last: members go in reverse order, which ends the
  // registrations and handles below before the set's own pointer is destroyed.
  std::unique_ptr<ActionSet> asset;
  Ref<ActionMap> m_Player;
  // Mutable because the views add and remove receivers through a pointer to const.
  mutable std::vector<Registration<IPlayerActions>> m_PlayerActionsCallbackInterfaces;
  std::array<Ref<MappedAction>, kPlayerActionCount> m_PlayerActions;
  Ref<ActionMap> m_UI;
  mutable std::vector<Registration<IUIActions>> m_UIActionsCallbackInterfaces;
  std::array<Ref<MappedAction>, kUIActionCount> m_UIActions;
  // No valid index is negative, so -1 can stand for a scheme not looked up yet.
  mutable int m_KeyboardMouseSchemeIndex = -1;
  mutable int m_GamepadSchemeIndex = -1;
  mutable int m_TouchSchemeIndex = -1;
  mutable int m_JoystickSchemeIndex = -1;
  mutable int m_XRSchemeIndex = -1;
  mutable int m_Gamepad1SchemeIndex = -1;
};

}  // namespace keepward
