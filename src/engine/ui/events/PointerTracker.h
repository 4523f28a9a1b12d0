#pragma once

#include <vector>

#include "engine/ui/events/Notices.h"

namespace keepward {

/// Follows the mouse or one finger over the interface and the world, and sends its notices.
class PointerTracker {
 public:
  /// How far, in pixels, a press must travel to become a drag.
  static constexpr float kDragThreshold = 10;

  explicit PointerTracker(int id) { event.pointerId = id; }

  int Id() const { return event.pointerId; }
  Ref<SceneObject> Hit() const { return event.hit; }
  bool IsDown() const { return down; }
  /// Whether the object took the current press, or stands to get its click.
  bool IsPressing(const SceneObject& object) const;
  bool IsOver(const SceneObject& object) const;

  /// Called in every frame, because things also come and go under a pointer at rest.
  void MoveTo(Vec2 position, Ref<SceneObject> hit);
  void Press();
  void Release();
  void Scroll(Vec2 notches);
  /// The pointer is gone. A press that is still held ends without a click.
  void Leave();

 private:
  void Hover(Ref<SceneObject> hit);
  void HoverInWorld(Ref<SceneObject> object);
  void Drag();

  PointerEvent event;
  /// The object that is hit, then its ancestors.
  std::vector<Ref<SceneObject>> hovered;
  bool down = false;
  bool dragging = false;
  Ref<SceneObject> pressed;
  Ref<SceneObject> clickTarget;
  Ref<SceneObject> dragTarget;
  Ref<SceneObject> worldHovered;
  Ref<SceneObject> worldPressed;
};

}  // namespace keepward
