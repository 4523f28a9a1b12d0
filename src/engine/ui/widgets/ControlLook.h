#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace keepward {

class Selectable;

/// Shows whether the `Selectable` beside it is hovered, pressed, selected or locked. It runs on
/// real time and works through tints, so the graphics' colours remain the game's to set.
class ControlLook final : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override { SetPressed(false); }
  void CheckContent() const override;

 private:
  void LateUpdate() override;
  /// `step` is how far each fade may go, from 0 to 1.
  void Show(float step);
  void SetPressed(bool value);
  void ShowSprite(const Sprite& replacement);

  /// Every one of these is optional.
  Ref<Image> face;
  Sprite pressedSprite;
  Sprite disabledSprite;
  Color pressedTint;
  Color disabledTint;
  /// Fades in under the pointer and while selected.
  Ref<Graphic> glow;
  /// Fades in while selected.
  Ref<Graphic> focusRing;
  /// Labels and icons: they sink by `pressDepth` with the face, and pale while locked.
  std::vector<Ref<Graphic>> contents;
  float pressDepth = 0;
  float fadeSeconds = 0.08f;

  Ref<Selectable> control;
  /// The face's own sprite, while another stands in for it.
  std::optional<Sprite> restingSprite;
  bool pressed = false;

  DESIGNER_FIELDS(ControlLook, face, pressedSprite, disabledSprite, pressedTint, disabledTint, glow,
                  focusRing, contents, pressDepth, fadeSeconds)
};

}  // namespace keepward
