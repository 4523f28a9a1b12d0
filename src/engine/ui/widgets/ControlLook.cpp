/*
 * Reads the state of the control beside it after each frame's updates and shows it in sprites,
 * tints and fades. Show settles the pressed state first, because the face and the glow depend on
 * it. Enabling jumps straight to the final look.
 */
#include "engine/ui/widgets/ControlLook.h"

#include "engine/platform/Failure.h"
#include "engine/ui/widgets/Selectable.h"

namespace keepward {
namespace {

constexpr float kLockedContentAlpha = 0.55f;

void Fade(const Ref<Graphic>& graphic, float alpha, float step) {
  if (graphic) graphic->SetTint(Color().WithAlpha(MoveTowards(graphic->Tint().a, alpha, step)));
}

}  // namespace

void ControlLook::OnEnable() {
  control = GetComponent<Selectable>();
  Show(1);
}

void ControlLook::CheckContent() const {
  if (!GetComponent<Selectable>()) throw Failure("a ControlLook needs a control on its object");
}

// With 0.08 seconds, a frame of 0.02 moves a fade by 0.25.
void ControlLook::LateUpdate() { Show(fadeSeconds > 0 ? Time::RealDelta() / fadeSeconds : 1); }

void ControlLook::Show(float step) {
  if (!control) return;
  const bool locked = !control->IsInteractable();
  const bool live = !locked && control->IsEnabled();
  const bool selected = control->IsSelected();
  SetPressed(live && control->IsPressed());

  if (face) {
    ShowSprite(locked ? disabledSprite : pressed ? pressedSprite : Sprite());
    face->SetTint(locked ? disabledTint : pressed ? pressedTint : Color());
  }
  // A press puts the glow out at once; otherwise it fades.
  Fade(glow, live && !pressed && (selected || control->IsHovered()) ? 1 : 0, pressed ? 1 : step);
  // The ring stays on a locked control, or a gamepad player would lose their place.
  Fade(focusRing, selected ? 1 : 0, step);
  for (const Ref<Graphic>& each : contents) Fade(each, locked ? kLockedContentAlpha : 1, step);
}

void ControlLook::SetPressed(bool value) {
  // Going on only when the state changes keeps the contents from sinking further each frame.
  // OnDisable relies on this to lift them exactly once.
  if (std::exchange(pressed, value) == value || pressDepth == 0) return;
  for (const Ref<Graphic>& each : contents) {
    if (!each) continue;
    SceneObject& object = *each->GetObject();
    object.SetLocalPosition(object.LocalPosition() + Vec2(0, pressed ? -pressDepth : pressDepth));
  }
}

void ControlLook::ShowSprite(const Sprite& replacement) {
  if (replacement) {
    // Saved only once, or going from the pressed to the disabled sprite would save the pressed one
    // as the face's own.
    if (!restingSprite) restingSprite = face->GetSprite();
    face->SetSprite(replacement);
  } else if (restingSprite) {
    face->SetSprite(*std::exchange(restingSprite, std::nullopt));
  }
}

}  // namespace keepward
