/*
 * Wraps an `ActionSet` built from an action sheet and gives its "Player" and "UI" actions fixed
 * places in arrays. The constructor looks the actions up by name, and `Register` pairs each with
 * the interface method at the same index, so that a receiver gets one call for each notice. A
 * registration owns the lifetime under which its subscriptions were made, and dropping the
 * registration is how they end. Binding group and devices are two halves of one filter on the set.
 * Everything here needs the set, so nothing but another `Dispose` may be called after `Dispose`.
 */
#include "input/PlayerInputActions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/devices/ActionSheet.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

// The order must match `kPlayerMethods`, since the two are paired by index: "Pause" and `OnPause`
// both stand at 4. The compiler does not check the pairing, and a name left out would shift the
// rest and leave an empty one at the end.
constexpr std::array<std::string_view, PlayerInputActions::kPlayerActionCount> kPlayerNames = {
    "Move",          "SwapWeapon",     "Skill1",    "Skill2",   "Pause",
    "ShowBook",      "CenterCamera",   "SpeedTime", "SlowTime", "StartWave",
    "Accept",        "CursorPosition", "ZoomIn",    "ZoomOut",  "ConstructRight",
    "ConstructLeft", "MousePosition",  "MoveToPos", "CancelUI"};

// Paired by index with `kUIMethods` in the same way: "Cancel" and `OnCancel` both stand at 2.
constexpr std::array<std::string_view, PlayerInputActions::kUIActionCount> kUINames = {
    "Navigate",
    "Submit",
    "Cancel",
    "Point",
    "Click",
    "ScrollWheel",
    "MiddleClick",
    "RightClick",
    "TrackedDevicePosition",
    "TrackedDeviceOrientation"};

// Must follow the order of `kPlayerNames`. Two swapped entries still compile, as all the methods
// have one signature, but would send notices to the wrong method. A missing entry leaves a null
// pointer at the end.
const std::array<void (IPlayerActions::*)(const ActionNotice&),
                 PlayerInputActions::kPlayerActionCount>
    kPlayerMethods = {&IPlayerActions::OnMove,           &IPlayerActions::OnSwapWeapon,
                      &IPlayerActions::OnSkill1,         &IPlayerActions::OnSkill2,
                      &IPlayerActions::OnPause,          &IPlayerActions::OnShowBook,
                      &IPlayerActions::OnCenterCamera,   &IPlayerActions::OnSpeedTime,
                      &IPlayerActions::OnSlowTime,       &IPlayerActions::OnStartWave,
                      &IPlayerActions::OnAccept,         &IPlayerActions::OnCursorPosition,
                      &IPlayerActions::OnZoomIn,         &IPlayerActions::OnZoomOut,
                      &IPlayerActions::OnConstructRight, &IPlayerActions::OnConstructLeft,
                      &IPlayerActions::OnMousePosition,  &IPlayerActions::OnMoveToPos,
                      &IPlayerActions::OnCancelUI};

// Must follow the order of `kUINames`, for the same reasons.
const std::array<void (IUIActions::*)(const ActionNotice&), PlayerInputActions::kUIActionCount>
    kUIMethods = {&IUIActions::OnNavigate,
                  &IUIActions::OnSubmit,
                  &IUIActions::OnCancel,
                  &IUIActions::OnPoint,
                  &IUIActions::OnClick,
                  &IUIActions::OnScrollWheel,
                  &IUIActions::OnMiddleClick,
                  &IUIActions::OnRightClick,
                  &IUIActions::OnTrackedDevicePosition,
                  &IUIActions::OnTrackedDeviceOrientation};

// The local `Ref` ends with the function, so the returned reference counts on the content library
// to keep the sheet. The constructor uses it at once to build the set.
const ActionSheet& GameSheet() {
  const Ref<ActionSheet> sheet = Content().Find<ActionSheet>(PlayerInputActions::kSheetName);
  if (!sheet)
    throw Failure(fmt::format("there is no action sheet '{}'", PlayerInputActions::kSheetName));
  return *sheet;
}

// `N` comes from the list of names, so a result of the wrong length for its member array does not
// compile. Each action keeps the position of its name, on which the pairing with the methods
// rests.
template <size_t N>
std::array<Ref<MappedAction>, N> Require(const ActionMap& map,
                                         const std::array<std::string_view, N>& names) {
  std::array<Ref<MappedAction>, N> actions;
  for (size_t i = 0; i < N; ++i) actions[i] = map.RequireAction(names[i]);
  return actions;
}

}  // namespace

PlayerInputActions::PlayerInputActions() : PlayerInputActions(GameSheet()) {}

// The set is built in the initializer list because the lookups in the body need it. Each object
// has a set of its own, so a filter or a receiver given to one does not reach another.
PlayerInputActions::PlayerInputActions(const ActionSheet& sheet)
    : asset(std::make_unique<ActionSet>(sheet)) {
  m_Player = asset->RequireMap("Player");
  m_PlayerActions = Require(*m_Player, kPlayerNames);
  m_UI = asset->RequireMap("UI");
  m_UIActions = Require(*m_UI, kUINames);
}

// An earlier call of `Dispose` does no harm: the second finds empty lists and a null pointer.
PlayerInputActions::~PlayerInputActions() { Dispose(); }

void PlayerInputActions::Dispose() {
  // Registrations go before the set, so that their subscriptions end while the actions they hang
  // on still exist.
  m_PlayerActionsCallbackInterfaces.clear();
  m_UIActionsCallbackInterfaces.clear();
  asset.reset();
}

void PlayerInputActions::SetBindingMask(std::string group) {
  // The filter is copied, changed in one field and put back whole. Starting from an empty one
  // would lose the devices chosen by `SetDevices`; as it is, the two setters can be called in
  // either order.
  ActionFilter filter = asset->Filter();
  filter.bindingGroup = std::move(group);
  asset->SetFilter(std::move(filter));
}

void PlayerInputActions::SetDevices(std::optional<std::vector<Ref<Device>>> devices) {
  ActionFilter filter = asset->Filter();
  // An absent list and an empty list are different values, and are passed on as such.
  filter.devices = std::move(devices);
  asset->SetFilter(std::move(filter));
}

Ref<MappedAction> PlayerInputActions::FindAction(std::string_view key, bool throwIfNotFound) const {
  const Ref<MappedAction> action = asset->FindAction(key);
  // By default or by choice, a caller that does not ask for the exception gets an empty `Ref` for
  // an unknown key and must test it.
  if (!action && throwIfNotFound) throw Failure(fmt::format("there is no action '{}'", key));
  return action;
}

// Subscribes one receiver to all `N` actions of a map. An empty receiver is ignored, and so is one
// already registered, which would otherwise hear each notice twice.
template <class Receiver, size_t N>
void PlayerInputActions::Register(std::vector<Registration<Receiver>>& registrations,
                                  const std::array<Ref<MappedAction>, N>& actions,
                                  const Methods<Receiver, N>& methods, Ref<Receiver> receiver) {
  if (!receiver) return;
  const auto same = [&](const Registration<Receiver>& known) { return known.receiver == receiver; };
  if (std::ranges::any_of(registrations, same)) return;
  // The reference stays good through the loop because nothing is added to the list meanwhile. The
  // subscriptions are keyed by the lifetime's own address, which does not change when the list
  // grows later and moves its entries.
  Registration<Receiver>& added = registrations.emplace_back(Registration<Receiver>{receiver});
  for (size_t i = 0; i < N; ++i) {
    // The method is captured by value, so each action keeps its own. The receiver is tested again
    // at each notice, since it may have gone since it was registered.
    const auto forward = [receiver, method = methods[i]](const ActionNotice& notice) {
      if (receiver) (receiver.Get()->*method)(notice);
    };
    // Start, performance and cancel all reach the same method. For the 19 player actions that
    // makes 57 subscriptions, and for the 10 of the interface 30.
    actions[i]->OnStarted.Subscribe(added.lifetime.get(), forward);
    actions[i]->OnPerformed.Subscribe(added.lifetime.get(), forward);
    actions[i]->OnCanceled.Subscribe(added.lifetime.get(), forward);
  }
}

// Erasing the record destroys its lifetime, and the subscriptions end with it; there is no
// separate unsubscribing. A receiver that was not registered matches nothing, and nothing changes.
template <class Receiver>
void PlayerInputActions::Unregister(std::vector<Registration<Receiver>>& registrations,
                                    Ref<Receiver> receiver) {
  std::erase_if(registrations,
                [&](const Registration<Receiver>& known) { return known.receiver == receiver; });
}

// `PlayerActions` keeps no list itself: it works on those of its `wrapper`, which is why the
// method can be const and still add a receiver.
void PlayerInputActions::PlayerActions::AddCallbacks(Ref<IPlayerActions> receiver) const {
  Register(wrapper->m_PlayerActionsCallbackInterfaces, wrapper->m_PlayerActions, kPlayerMethods,
           receiver);
}

void PlayerInputActions::PlayerActions::RemoveCallbacks(Ref<IPlayerActions> receiver) const {
  Unregister(wrapper->m_PlayerActionsCallbackInterfaces, receiver);
}

// Replaces all receivers of the player's actions, not just one. An empty receiver thus leaves
// none, as `Register` ignores it.
void PlayerInputActions::PlayerActions::SetCallbacks(Ref<IPlayerActions> receiver) const {
  wrapper->m_PlayerActionsCallbackInterfaces.clear();
  AddCallbacks(receiver);
}

void PlayerInputActions::UIActions::AddCallbacks(Ref<IUIActions> receiver) const {
  Register(wrapper->m_UIActionsCallbackInterfaces, wrapper->m_UIActions, kUIMethods, receiver);
}

void PlayerInputActions::UIActions::RemoveCallbacks(Ref<IUIActions> receiver) const {
  Unregister(wrapper->m_UIActionsCallbackInterfaces, receiver);
}

// Clears the interface's list alone; receivers of the player's actions stay.
void PlayerInputActions::UIActions::SetCallbacks(Ref<IUIActions> receiver) const {
  wrapper->m_UIActionsCallbackInterfaces.clear();
  AddCallbacks(receiver);
}

// Looks the index up on first use and keeps it in the caller's member. As -1 stands both for "not
// looked up" and for "not found", a failed search is repeated at the next call and throws again.
// Each name needs an index of its own, or one scheme would be returned for another.
const ControlScheme& PlayerInputActions::Scheme(std::string_view name, int& cachedIndex) const {
  if (cachedIndex == -1) cachedIndex = asset->FindSchemeIndex(name);
  if (cachedIndex == -1) throw Failure(fmt::format("there is no control scheme '{}'", name));
  return asset->Schemes()[cachedIndex];
}

const ControlScheme& PlayerInputActions::KeyboardMouseScheme() const {
  // The name must match the sheet's letter for letter, with no spaces around the "&".
  return Scheme("Keyboard&Mouse", m_KeyboardMouseSchemeIndex);
}
const ControlScheme& PlayerInputActions::GamepadScheme() const {
  return Scheme("Gamepad", m_GamepadSchemeIndex);
}
const ControlScheme& PlayerInputActions::TouchScheme() const {
  return Scheme("Touch", m_TouchSchemeIndex);
}
const ControlScheme& PlayerInputActions::JoystickScheme() const {
  return Scheme("Joystick", m_JoystickSchemeIndex);
}
const ControlScheme& PlayerInputActions::XRScheme() const { return Scheme("XR", m_XRSchemeIndex); }
const ControlScheme& PlayerInputActions::Gamepad1Scheme() const {
  // A scheme apart from "Gamepad", with its own cached index.
  return Scheme("Gamepad1", m_Gamepad1SchemeIndex);
}

}  // namespace keepward
