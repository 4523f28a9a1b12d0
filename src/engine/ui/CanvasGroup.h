#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Fades an object with everything under it, locks its widgets or lets the pointer through it.
class CanvasGroup final : public Component {
 public:
  /// False if a group on the object or above it is not interactable.
  static bool AllowsInteraction(const Ref<SceneObject>& object);

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  DESIGNER_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts)
};

}  // namespace keepward
