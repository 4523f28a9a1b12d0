/*
 * Turns changes of device controls into the phases of an action. A change enters through
 * HandleControlChanged, is matched against the wires and goes to Accept, which lets the strongest
 * held input drive the value; Begin, Drive and End then update the state, and Notify tells the
 * listeners. Advance adds what no change triggers: the initial check and the end of a hold. Wires
 * share their indexes with design.bindings, so Rewire has to follow each change to an override or
 * the filter. Listeners may disable or destroy the action, so code that goes on after Notify
 * checks for that first.
 */
#include "engine/devices/MappedAction.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/devices/ControlMapper.h"
#include "engine/devices/Devices.h"

namespace keepward {
namespace {

bool IsPressing(Vec2 value) { return Length(value) >= Devices::kPressPoint; }

// A button gives only (1, 0) or (0, 0), so a change that does not alter its pressed state leaves
// the value as it was.
Vec2 Read(const Device& device, int control) {
  if (device.Info(control).type != ControlType::Button) return device.Value(control);
  return {device.IsPressed(control) ? 1.f : 0.f, 0.f};
}

}  // namespace

bool ActionNotice::IsPressed() const { return IsPressing(value); }

MappedAction::MappedAction(ActionDesign described, std::string_view mapName)
    : design(std::move(described)),
      fullName(mapName.empty() ? design.name : fmt::format("{}/{}", mapName, design.name)) {
  if (const auto problems = design.Problems(); !problems.empty()) {
    throw std::invalid_argument(problems.front());
  }
  if (design.id.empty()) design.id = fullName;
  for (size_t index = 0; index < design.bindings.size(); ++index) {
    std::string& id = design.bindings[index].id;
    // The position makes the id: the third binding of "Player/Move" becomes "Player/Move/2".
    if (id.empty()) id = fmt::format("{}/{}", fullName, index);
  }
  Rewire();
}

void MappedAction::Enable() {
  if (std::exchange(enabled, true)) return;
  initialCheckDue = design.checksInitialState || design.type == ActionType::Value;
  World::Get<ControlMapper>().Register(this);
}

void MappedAction::Disable() {
  if (!std::exchange(enabled, false)) return;
  // The mapper may be absent here; the action's own state is cleared all the same.
  if (auto* mapper = World::TryGet<ControlMapper>()) mapper->Unregister(this);
  held.clear();
  holdEndsAt.reset();
  performedFrame = pressedFrame = releasedFrame = -1;
  // The value is zeroed before the notice, so listeners read an action at rest, while driver still
  // names the device and control that moved it last. Notify comes last because a listener may
  // destroy the action.
  if (std::exchange(driver.value, {}) != Vec2{}) Notify(ActionPhase::Canceled);
}

bool MappedAction::IsPressed() const { return IsPressing(driver.value); }
bool MappedAction::WasPerformedThisFrame() const { return performedFrame == Time::Frame(); }
bool MappedAction::WasPressedThisFrame() const { return pressedFrame == Time::Frame(); }
bool MappedAction::WasReleasedThisFrame() const { return releasedFrame == Time::Frame(); }

void MappedAction::SetOverride(int bindingIndex, std::string path) {
  ActionBinding& binding = design.bindings.at(bindingIndex);
  if (!path.empty() && (binding.IsComposite() || !ControlPath(path).IsValid())) {
    throw std::invalid_argument(fmt::format("cannot bind '{}' to '{}'", binding.id, path));
  }
  if (binding.overridePath == path) return;
  binding.overridePath = std::move(path);
  // The wires are rebuilt before Restart, whose Canceled notice can run listeners that use or
  // destroy this action.
  Rewire();
  Restart();
}

void MappedAction::RemoveOverrides() {
  for (int index = 0; index < std::ssize(design.bindings); ++index) SetOverride(index, {});
}

void MappedAction::SetFilter(ActionFilter narrowed) {
  filter = std::move(narrowed);
  // The binding group is built into the places of each wire, so a new group needs new wires. The
  // device list is looked up on each call of Listens instead.
  Rewire();
  Restart();
}

void MappedAction::Rewire() {
  wires.clear();
  for (const ActionBinding& binding : design.bindings) {
    // A part takes the root of the wire before it, which is its composite or a sibling, so parts
    // must follow their composite directly. With a composite at 0 and parts at 1 to 4, all five
    // have root 0, and a plain binding at 5 has root 5.
    const int root = binding.IsPart() ? wires.back().root : static_cast<int>(wires.size());
    const ControlPath path(binding.EffectivePath());
    const bool listens = !binding.IsComposite() &&
                         (filter.bindingGroup.empty() || binding.IsInGroup(filter.bindingGroup));
    // A binding that does not listen still gets a wire, without places, to keep the indexes in
    // step with design.bindings.
    wires.push_back({path, listens ? path.Places() : std::vector<ControlPath::Place>(), root,
                     Interactions::Parse(binding.interactions)});
  }
}

// The release of a control that is no longer bound would never be heard.
void MappedAction::Restart() {
  if (!enabled) return;
  held.clear();
  holdEndsAt.reset();
  initialCheckDue = design.checksInitialState || design.type == ActionType::Value;
  if (std::exchange(driver.value, {}) != Vec2{}) Notify(ActionPhase::Canceled);
}

// An unset device list lets every device through, while a list that is set but empty lets none
// through.
bool MappedAction::Listens(int binding, const Device& device, int control) const {
  const Wire& wire = wires[binding];
  return std::ranges::count(wire.places, ControlPath::Place{device.Kind(), control}) > 0 &&
         wire.path.MatchesDevice(device.Kind(), device.Name()) &&
         (!filter.devices || std::ranges::any_of(*filter.devices, [&](const Ref<Device>& allowed) {
           return allowed.Get() == &device;
         }));
}

// Asks all devices afresh instead of tracking parts, so two keys bound to the same direction count
// once and releasing one of them changes nothing.
Vec2 MappedAction::CompositeValue(int composite) const {
  const auto devices = World::Get<Devices>().All();
  const auto isHeld = [&](CompositePart part) {
    for (int index = composite + 1; index < std::ssize(wires); ++index) {
      if (wires[index].root != composite || design.bindings[index].part != part) continue;
      for (const Ref<Device>& device : devices) {
        for (const auto [kind, control] : wires[index].places) {
          if (Listens(index, *device, control) && device->IsPressed(control)) return true;
        }
      }
    }
    return false;
  };
  // Opposite directions cancel out. Right with Up gives (1, 1), which is scaled to length 1, about
  // (0.71, 0.71), so a diagonal is no stronger than a straight direction.
  const Vec2 sum(isHeld(CompositePart::Right) - isHeld(CompositePart::Left),
                 isHeld(CompositePart::Up) - isHeld(CompositePart::Down));
  return Normalized(sum);
}

void MappedAction::HandleControlChanged(Ref<Device> device, int control) {
  const Ref self(this);
  // The conditions are tested again on each round because Accept may run listeners that destroy or
  // disable the action, or change its wires.
  for (int index = 0; self && enabled && device && index < std::ssize(wires); ++index) {
    if (!Listens(index, *device, control)) continue;
    const int root = wires[index].root;
    // Only a plain binding ends the search. After a part it goes on, so one control can feed
    // several composites.
    if (root == index) {
      // A control that two bindings name still counts once.
      Accept({index, device, control, Read(*device, control)});
      return;
    }
    Accept({root, device, control, CompositeValue(root)});
  }
}

void MappedAction::Advance() {
  const Ref self(this);
  if (std::exchange(initialCheckDue, false)) CheckInitialState();
  if (self && holdEndsAt && Time::RealNow() >= *holdEndsAt) {
    // Cleared before the notice, so the hold performs once and End does not take the later release
    // for a flick.
    holdEndsAt.reset();
    Notify(ActionPhase::Performed);
  }
}

void MappedAction::CheckInitialState() {
  // The controls are collected first and handled afterwards, since listeners could change the
  // devices or wires in the middle of the loops.
  std::vector<std::pair<Ref<Device>, int>> actuated;
  for (const Ref<Device>& device : World::Get<Devices>().All()) {
    // Where a finger once was is no sign that the player is using the touchscreen.
    if (device->Kind() == DeviceKind::Touchscreen && !device->IsPressed(controls::kTouchPress)) {
      continue;
    }
    for (int index = 0; index < std::ssize(wires); ++index) {
      for (const auto [kind, control] : wires[index].places) {
        // Skips the control that already drives the action through an event of this frame. A
        // PassThrough action would otherwise perform twice for it.
        const bool alreadyHeard =
            driver.device == device && driver.control == control && IsPressed();
        if (!alreadyHeard && Listens(index, *device, control) && Read(*device, control) != Vec2{}) {
          actuated.emplace_back(device, control);
        }
      }
    }
  }
  const Ref self(this);
  for (const auto& [device, control] : actuated) {
    if (self) HandleControlChanged(device, control);
  }
}

void MappedAction::Accept(const Input& input) {
  // Performs on every change, the return to zero included, without Started, interactions or a
  // comparison with other held inputs.
  if (design.type == ActionType::PassThrough) {
    Drive(input);
    Notify(ActionPhase::Performed);
    return;
  }
  const Input strongest = Strongest(input);
  // Take keys A and B, both bound and both reading (1, 0). A begins the action; pressing B and
  // then releasing A leave the strongest value at (1, 0) and stop here; releasing B leaves zero
  // and ends it.
  if (strongest.value == driver.value) return;
  if (strongest.value == Vec2{}) {
    End(strongest);
    return;
  }
  const bool wasAtRest = driver.value == Vec2{};
  Drive(strongest);
  if (wasAtRest) {
    Begin();
  } else if (design.type == ActionType::Value && interactions.IsEmpty()) {
    Notify(ActionPhase::Performed);
  }
}

MappedAction::Input MappedAction::Strongest(const Input& changed) {
  // Of two pointers, the one that moved last counts, not the one further from the corner.
  if (changed.device->Info(changed.control).type == ControlType::Position) return changed;

  const bool composite = design.bindings[changed.binding].IsComposite();
  // A composite has one entry whichever part changed, because its value already combines all
  // parts. Other bindings have one entry for each control.
  const auto known = std::ranges::find_if(held, [&](const Input& other) {
    return other.binding == changed.binding &&
           (composite || (other.device == changed.device && other.control == changed.control));
  });
  if (known == held.end()) {
    held.push_back(changed);
  } else {
    *known = changed;
  }
  std::erase_if(held, [](const Input& input) { return input.value == Vec2{}; });
  if (held.empty()) return changed;
  // Among equal lengths the one held longest wins, as max returns the first.
  return std::ranges::max(held, {}, [](const Input& input) { return Length(input.value); });
}

void MappedAction::Drive(const Input& input) {
  const bool wasPressed = IsPressed();
  driver = input;
  // Start and press are separate: a stick may start the action below the press point, and
  // pressedFrame is set only when it crosses that point.
  if (IsPressed() != wasPressed) (wasPressed ? releasedFrame : pressedFrame) = Time::Frame();
}

void MappedAction::Begin() {
  // A copy, because a listener may rebuild the wires before End needs it. It stays that of the
  // starting binding even if another one takes over the value.
  interactions = wires[driver.binding].interactions;
  // Set before Started is sent, so that a listener which disables the action also clears the hold.
  if (interactions.holdSeconds) holdEndsAt = Time::RealNow() + *interactions.holdSeconds;
  if (Notify(ActionPhase::Started) && interactions.PerformsOnPress()) {
    Notify(ActionPhase::Performed);
  }
}

void MappedAction::End(const Input& released) {
  // A flick too short for the hold is performed now, while its direction can still be read.
  const bool flicked = std::exchange(holdEndsAt, std::nullopt) && interactions.press;
  if (flicked && !Notify(ActionPhase::Performed)) return;
  Drive(released);
  if (interactions.PerformsOnRelease() && !Notify(ActionPhase::Performed)) return;
  Notify(ActionPhase::Canceled);
}

bool MappedAction::Notify(ActionPhase phase) {
  const Ref self(this);
  // Built before any listener runs, so all of them get the same values even if one changes the
  // driver.
  const ActionNotice notice{self, phase, driver.device, driver.control, driver.value};
  if (phase == ActionPhase::Performed) performedFrame = Time::Frame();
  if (auto* mapper = World::TryGet<ControlMapper>()) mapper->OnActionChanged.Raise(notice);
  // The mapper's listeners run first and may destroy the action, after which its own events must
  // not be touched.
  if (!self) return false;
  switch (phase) {
    case ActionPhase::Started:
      OnStarted.Raise(notice);
      break;
    case ActionPhase::Performed:
      OnPerformed.Raise(notice);
      break;
    case ActionPhase::Canceled:
      OnCanceled.Raise(notice);
      break;
  }
  return self && enabled;
}

}  // namespace keepward
