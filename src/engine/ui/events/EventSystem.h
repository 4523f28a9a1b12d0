#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/events/NavigationInput.h"
#include "engine/ui/events/PointerTracker.h"

namespace keepward {

class Device;
class Devices;

/// Turns what mice, fingers, keys and gamepads do into the notices of `Notices.h`, before the
/// components update, and knows which object is selected. All mice share one pointer, which
/// follows the one that was used last.
class EventSystem final : public System {
 public:
  EventSystem();

  /// The interface objects under a screen point, the foremost first.
  static std::vector<Ref<SceneObject>> RayCast(Vec2 screenPoint);
  static bool IsOverInterface(Vec2 screenPoint);
  /// Whether the mouse or any finger is on the interface, or was lifted from it in this frame.
  bool IsPointerOverInterface() const { return overInterface; }
  /// Where the mouse or a finger was last, in screen pixels. Virtual mice count.
  Vec2 PointerPosition() const { return pointerPosition; }

  /// Whether a pointer is on the object or on one of its descendants.
  bool IsHovered(const SceneObject& object) const;
  /// Whether a pointer went down on the object and is still held.
  bool IsPressed(const SceneObject& object) const;

  /// It stays selected while it is hidden, but gets no notices then.
  Ref<SceneObject> Selected() const { return selected; }
  /// Any object may be selected, and nothing clears the selection. A call from inside a select or
  /// deselect notice takes effect once that change is through.
  void SetSelected(Ref<SceneObject> object);

  /// Selects as a move of the menu keys does, for a menu that walks its own graph.
  void SelectByKeys(Ref<SceneObject> object);
  /// Whether the menu keys or a pad's directions are moving the selection at this moment, that is
  /// inside the notices of such a move.
  bool IsMovingByKeys() const { return movingByKeys; }

  /// Raised with the new selection, which may be nothing.
  Event<Ref<SceneObject>> OnSelectionChanged;

 private:
  void Run(Phase phase) override;
  bool TakesThePointer(const Device& candidate) const;
  void FollowMouse(const Devices& devices);
  void FollowTouches(const Devices& devices);
  void FollowNavigation(const Devices& devices);
  void Move(PointerTracker& pointer, Vec2 position);
  void Press(PointerTracker& pointer);
  void DropMouse();
  template <class Predicate>
  bool AnyPointer(Predicate predicate) const;

  PointerTracker mouse{PointerEvent::kMouse};
  Ref<Device> mouseInUse;
  std::vector<PointerTracker> fingers;
  Vec2 pointerPosition{0};
  bool overInterface = false;
  bool pressedThisFrame = false;

  NavigationInput navigation;
  Ref<SceneObject> selected;
  Ref<SceneObject> wantedSelection;
  bool changingSelection = false;
  bool movingByKeys = false;
};

}  // namespace keepward
