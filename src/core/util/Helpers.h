#pragma once

#include "engine/scene/SceneObject.h"

namespace keepward {

class Camera;
class UiRect;

/// Small conveniences that every part of the game uses.
class Helpers {
 public:
  // A wait is a plain value, so sharing one between routines costs nothing.
  static constexpr Wait GetWait(float seconds) { return Seconds(seconds); }
  static constexpr Wait GetWaitUnscaled(float seconds) { return RealSeconds(seconds); }

  /// They go at the end of the frame.
  static void DeleteChildren(Ref<SceneObject> parent);
  /// Writes the text of the element at the path below the parent; nothing when either is missing
  /// or the element has no text.
  static void SetChildText(const Ref<SceneObject>& parent, std::string_view path,
                           const std::string& text);
  template <class T>
  static bool IsDestroyed(const Ref<T>& object) {
    return !object;
  }

  static Ref<keepward::Camera> Camera();
  static bool IsPositionOverUI(Vec2 screenPosition);
  static bool IsMouseOverUI();
  /// Where the pointer is in the rectangle's own coordinates.
  static Vec2 GetWorldPositionCanvasElement(Ref<UiRect> element);
};

}  // namespace keepward
