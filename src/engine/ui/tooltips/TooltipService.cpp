/*
 * Makes one window for each style on demand, hides the windows together and moves a window against
 * its target. Bounds go from the object's world to the screen and from there to the canvas's
 * world, the space that Place works in. Place picks the target, lets TipRect lay out the rectangle
 * and shifts the window there.
 */
#include "engine/ui/tooltips/TooltipService.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Guarded.h"
#include "engine/ui/events/EventSystem.h"

namespace keepward {
namespace {

// The union of the enabled renderers wins; without one the collider serves, and without that a
// rectangle of no size at the object's position.
Rect WorldBoundsOf(const SceneObject& object) {
  std::optional<Rect> bounds;
  for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    bounds = bounds ? bounds->Union(renderer->Bounds()) : renderer->Bounds();
  }
  if (bounds) return *bounds;
  const Ref<Collider> collider = object.GetComponent<Collider>();
  return collider ? collider->Bounds() : Rect{object.Position(), object.Position()};
}

Rect ScreenBoundsOf(const SceneObject& object) {
  const Ref<UiRect> rect = object.GetComponent<UiRect>();
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  const Rect bounds = rect ? rect->WorldBounds() : WorldBoundsOf(object);
  // On an overlay canvas the bounds are taken as screen coordinates already, so no camera converts
  // them.
  const Ref<Camera> camera = canvas && canvas->IsOverlay() ? nullptr : Camera::Main();
  if (!camera) return bounds;
  return {camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)};
}

}  // namespace

Ref<TooltipWindow> TooltipService::WindowFor(Ref<TooltipStyle> style) {
  if (Ref<TooltipWindow> known = windows[style]) return known;
  const Ref<SceneObject> object = Instantiate(style->window, container ? container : GetObject());
  object->SetName(style->AssetName());
  const Ref<TooltipWindow> window = object->GetComponent<TooltipWindow>();
  window->Initialize(delimiter);
  window->Hide();
  return windows[style] = window;
}

void TooltipService::HideAll() {
  // A copy, because a source may ask for a new window.
  for (const auto& [style, window] : decltype(windows)(windows)) {
    if (!window) continue;
    // The source hears of it while the window still counts as shown.
    if (const auto source = window->Source()) Guarded([&] { source->ForceHideTooltip(); });
    window->Hide();
  }
}

Rect TooltipService::BoundsOf(const SceneObject& object) const {
  const Rect onScreen = ScreenBoundsOf(object);
  return {GetCanvas()->ScreenToWorld(onScreen.min), GetCanvas()->ScreenToWorld(onScreen.max)};
}

void TooltipService::Place(TooltipWindow& window, TipPosition tip, Rect target) const {
  const Ref<Canvas> canvas = GetCanvas();
  const float unit = canvas->GetObject()->WorldScale().x;
  if (IsOnCanvas(tip)) {
    target = canvas->GetRect()->WorldBounds();
  } else if (IsAtPointer(tip)) {
    const Vec2 pointer = canvas->ScreenToWorld(World::Get<EventSystem>().PointerPosition());
    // The pointer is the target's top left corner: at (100, 100), with 28 units of cursor at scale
    // 1, the target runs from (100, 72) to (128, 100).
    target = {pointer - Vec2(0, cursorSize * unit), pointer + Vec2(cursorSize * unit, 0)};
  }
  const Rect now = window.GetRect()->WorldBounds();
  const Rect wanted = TipRect(tip, target, now.Size(), gap * unit);
  // Shifting by the difference between the corners works for any pivot.
  window.GetObject()->SetPosition(window.Position() + wanted.min - now.min);
}

void TooltipService::CheckContent() const {
  // An empty delimiter would match without using up any text, and Substitute would never end.
  if (delimiter.empty()) throw Failure("a TooltipService's delimiter cannot be empty");
}

}  // namespace keepward
