#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

// A component gets a notice by implementing its interface, and only while it is active and enabled.

namespace keepward {

class SceneObject;

/// What a mouse's left button or a finger is doing. Positions are screen pixels with y up.
struct PointerEvent {
  /// The `pointerId` of every mouse; a finger's is the id of its `Touch`.
  static constexpr int kMouse = -1;

  int pointerId = kMouse;
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Notches of the wheel; up and right are positive.
  Vec2 scroll{0};
  /// The foremost interface object under the pointer, if any.
  Ref<SceneObject> hit;
};

/// The pointer came onto the object or onto one of its descendants.
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// The pointer is no longer on the object or on any of its descendants.
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Goes to the nearest handler at or above the object that was hit, as do all that follow.
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The press that began here is over, wherever the pointer is now.
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press began and ended here, and no drag took it away.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A press that began here moves.
struct IDragHandler {
  virtual ~IDragHandler() = default;
  /// Most drags wait until the pointer has clearly moved, so that a shaky tap is still a click.
  virtual bool DragsAtOnce() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// The wheel turned.
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// The object became the selected one.
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

/// The object is no longer the selected one.
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

/// Enter or the gamepad's south button, while the object is selected.
struct ISubmitHandler {
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

/// Escape or the gamepad's east button, while the object or a descendant is selected.
struct ICancelHandler {
  virtual ~ICancelHandler() = default;
  virtual void OnCancel() = 0;
};

enum class MoveDirection { Up, Down, Left, Right };

/// An arrow key, the pad or the stick, while the object is selected.
struct IMoveHandler {
  virtual ~IMoveHandler() = default;
  virtual void OnMove(MoveDirection direction) = 0;
};

/// For an object of the world that has a collider. The interface in front does not hold these
/// back; ask `EventSystem::IsPointerOverInterface` where it should.
struct IWorldPointerHandler {
  virtual ~IWorldPointerHandler() = default;
  /// In every frame that a pointer is on the collider.
  virtual void OnWorldPointerOver() {}
  virtual void OnWorldPointerExit() {}
  virtual void OnWorldPointerDown() {}
  /// The press that began here is over, wherever the pointer is now.
  virtual void OnWorldPointerUp() {}
};

}  // namespace keepward
