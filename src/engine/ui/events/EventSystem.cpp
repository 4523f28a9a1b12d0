/*
 * Once a frame, Run feeds the mouse, the touches and then the menu keys into notices for interface
 * objects. Each pointer has a tracker that is moved to the foremost object under it before it is
 * pressed or released. Navigation comes last because it must know whether a pointer was pressed in
 * this run. The selection is shared by all three and changes only in SetSelected.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/devices/Devices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/Notify.h"

namespace keepward {
namespace {

/// Ends the quarrel of two handlers that keep selecting each other.
constexpr int kMaxChainedSelections = 8;

}  // namespace

EventSystem::EventSystem() : System({Phase::Pointer}) {}

std::vector<Ref<SceneObject>> EventSystem::RayCast(Vec2 screenPoint) {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<Graphic>& graphic : Canvas::GraphicsAt(screenPoint)) {
    objects.push_back(graphic->GetObject());
  }
  return objects;
}

bool EventSystem::IsOverInterface(Vec2 screenPoint) {
  return !Canvas::GraphicsAt(screenPoint).empty();
}

template <class Predicate>
bool EventSystem::AnyPointer(Predicate predicate) const {
  return predicate(mouse) || std::ranges::any_of(fingers, predicate);
}

bool EventSystem::IsHovered(const SceneObject& object) const {
  return AnyPointer([&](const PointerTracker& pointer) { return pointer.IsOver(object); });
}

bool EventSystem::IsPressed(const SceneObject& object) const {
  return AnyPointer([&](const PointerTracker& pointer) { return pointer.IsPressing(object); });
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
  wantedSelection = object;
  // A call from inside a notice just leaves its wish, and the outer loop picks it up. If B's
  // OnSelect asks for C, the loop goes from A to B and then from B to C.
  if (changingSelection) return;
  changingSelection = true;
  const Ref<SceneObject> before = selected;
  // After the last round, whatever is selected by then stays selected.
  for (int i = 0; i < kMaxChainedSelections && wantedSelection.Get() != selected.Get(); ++i) {
    const Ref<SceneObject> previous = std::exchange(selected, wantedSelection);
    Notify(previous, &IDeselectHandler::OnDeselect);
    Notify(selected, &ISelectHandler::OnSelect);
    OnSelectionChanged.Raise(selected);
  }
  changingSelection = false;
  // A screen that selects a control while the virtual cursor rests gives the south button to the
  // selection, as a move of the selection does.
  if (selected && selected.Get() != before.Get() && mouseInUse && !mouseInUse->IsNative() &&
      !mouse.IsDown() && mouseInUse->Delta() == Vec2(0)) {
    mouseInUse = {};
  }
}

void EventSystem::SelectByKeys(Ref<SceneObject> object) {
  // The old value is put back, so a call from within an OnMove handler does not end the move
  // early.
  const bool before = std::exchange(movingByKeys, true);
  SetSelected(object);
  movingByKeys = before;
}

void EventSystem::Run(Phase) {
  const Devices& devices = World::Get<Devices>();
  overInterface = false;
  pressedThisFrame = false;
  FollowMouse(devices);
  FollowTouches(devices);
  FollowNavigation(devices);
}

bool EventSystem::TakesThePointer(const Device& candidate) const {
  if (!candidate.IsEnabled()) return false;
  // Moving or scrolling is enough for any enabled mouse; the stricter rules below concern the
  // button alone.
  if (candidate.Delta() != Vec2(0) || candidate.Scroll() != Vec2(0)) return true;
  if (candidate.IsNative()) return candidate.WasPressedThisFrame(MouseButton::Left);
  // The button of a virtual mouse is also the gamepad's submit. A cursor that the player has not
  // touched since selecting something must not click instead.
  const bool hasSelection = selected && selected->IsActiveInHierarchy();
  return !hasSelection && (!mouseInUse || candidate.WasPressedThisFrame(MouseButton::Left));
}

void EventSystem::FollowMouse(const Devices& devices) {
  // This also follows a selection that let go of the device: the pointer leaves what it was on
  // before candidates are considered.
  if (!mouseInUse || !mouseInUse->IsEnabled()) DropMouse();
  // No change of mouse during a press, so the device that began it also ends it. If several
  // candidates qualify, the last one wins.
  if (!mouse.IsDown()) {
    for (const Ref<Device>& candidate : devices.AllOf(DeviceKind::Mouse)) {
      if (TakesThePointer(*candidate)) mouseInUse = candidate;
    }
  }
  if (!mouseInUse) return;

  // Read before any notice goes out: a handler may remove the device.
  const bool wentDown = mouseInUse->WasPressedThisFrame(MouseButton::Left);
  const bool held = mouseInUse->IsPressed(MouseButton::Left);
  const bool native = mouseInUse->IsNative();
  const Vec2 scroll = mouseInUse->Scroll();

  // The move comes first, so that the press lands on what is under the pointer now.
  Move(mouse, mouseInUse->Position());
  if (wentDown) {
    // The button went up and down again between two frames; the old press ends before the new one
    // starts.
    if (mouse.IsDown()) mouse.Release();
    // With nothing to press under a virtual mouse, its button is left to be a submit.
    const bool isSubmit = !native && selected && !FindHandler<IPointerDownHandler>(mouse.Hit()) &&
                          !FindHandler<IPointerClickHandler>(mouse.Hit());
    if (!isSubmit) Press(mouse);
  }
  // A click shorter than a frame has both `wentDown` and not `held`, so it is pressed above and
  // released here in one run.
  if (!held && mouse.IsDown()) mouse.Release();
  if (scroll != Vec2(0)) mouse.Scroll(scroll);
}

void EventSystem::FollowTouches(const Devices& devices) {
  // Walks a copy, which stays as it is whatever the handlers do.
  for (const Touch& touch : std::vector(devices.Touches())) {
    auto finger = std::ranges::find(fingers, touch.id, &PointerTracker::Id);
    if (finger == fingers.end()) {
      // A finger is followed only from its beginning; one first met midway is ignored.
      if (touch.phase != TouchPhase::Began) continue;
      // A new finger takes over from a resting mouse, but not from one that is holding a press.
      if (!mouse.IsDown()) DropMouse();
      finger = fingers.emplace(fingers.end(), touch.id);
    }
    Move(*finger, touch.position);
    if (touch.phase == TouchPhase::Began) Press(*finger);
    if (touch.phase == TouchPhase::Ended) finger->Release();
    // A touch that stops in a phase other than Ended gets no Release, only Leave.
    if (!touch.IsPressed()) {
      finger->Leave();
      fingers.erase(finger);
    }
  }
}

void EventSystem::FollowNavigation(const Devices& devices) {
  // Asked even with nothing selected, so that the repeat timer keeps up with the held direction.
  const std::optional<MoveDirection> move = navigation.NextMove(devices);
  if (move && selected && selected->IsActiveInHierarchy()) {
    // Read before the notice, whose handlers may change the mouse or the selection.
    const bool cursorRests =
        mouseInUse && !mouseInUse->IsNative() && !mouse.IsDown() && mouseInUse->Delta() == Vec2(0);
    movingByKeys = true;
    Notify(selected, &IMoveHandler::OnMove, *move);
    movingByKeys = false;
    if (cursorRests) mouseInUse = {};
  }
  // A virtual mouse's button is also the submit, so a press that went to a pointer must not submit
  // as well.
  if (NavigationInput::WasSubmitPressed(devices) && !pressedThisFrame) {
    Notify(selected, &ISubmitHandler::OnSubmit);
  } else if (NavigationInput::WasCancelPressed(devices)) {
    NotifyNearest(selected, &ICancelHandler::OnCancel);
  }
}

void EventSystem::Move(PointerTracker& pointer, Vec2 position) {
  pointerPosition = position;
  // Known before the notices go out, since their handlers ask.
  const std::vector<Ref<SceneObject>> hits = RayCast(position);
  // Gathers over the mouse and all fingers; Run clears it.
  overInterface |= !hits.empty();
  pointer.MoveTo(position, hits.empty() ? nullptr : hits.front());
}

void EventSystem::Press(PointerTracker& pointer) {
  pressedThisFrame = true;
  // Pressing outside the selected object deselects it. This precedes the press, so a handler of
  // the press can select something new.
  if (selected && !pointer.IsOver(*selected)) SetSelected({});
  pointer.Press();
}

void EventSystem::DropMouse() {
  mouseInUse = {};
  mouse.Leave();
}

}  // namespace keepward
