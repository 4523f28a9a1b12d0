#include "engine/ui/events/PointerTracker.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/events/Notify.h"

namespace keepward {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

bool Holds(const Objects& objects, const Ref<SceneObject>& object) {
  return std::ranges::find(objects, object) != objects.end();
}

/// Where colliders overlap, the one lowest on the map is the one drawn in front.
Ref<SceneObject> WorldObjectAt(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !camera->PixelViewport().Contains(screenPoint)) return {};
  Ref<SceneObject> front;
  for (const auto& collider :
       Physics::OverlapPoint(camera->ScreenToWorld(screenPoint), camera->layers)) {
    const Ref<SceneObject> object = collider->GetObject();
    if (!Handles<IWorldPointerHandler>(*object)) continue;
    if (!front || object->Position().y < front->Position().y) front = object;
  }
  return front;
}

}  // namespace

bool PointerTracker::IsOver(const SceneObject& object) const {
  return std::ranges::any_of(hovered, [&](const auto& each) { return each == &object; });
}

bool PointerTracker::IsPressing(const SceneObject& object) const {
  return pressed == &object || clickTarget == &object;
}

void PointerTracker::MoveTo(Vec2 position, Ref<SceneObject> hit) {
  const bool moved = std::exchange(event.position, position) != position;
  Hover(hit);
  HoverInWorld(WorldObjectAt(position));
  if (moved && dragTarget) Drag();
}

void PointerTracker::Press() {
  down = true;
  event.pressPosition = event.position;
  // All the targets are found first, because a handler may rearrange the interface.
  clickTarget = FindHandler<IPointerClickHandler>(event.hit);
  dragTarget = FindHandler<IDragHandler>(event.hit);
  pressed = FindHandler<IPointerDownHandler>(event.hit);
  if (!pressed) pressed = clickTarget ? clickTarget : FindHandler<IPointerUpHandler>(event.hit);
  worldPressed = worldHovered;
  Notify(pressed, &IPointerDownHandler::OnPointerDown, event);
  Notify(worldPressed, &IWorldPointerHandler::OnWorldPointerDown);
}

void PointerTracker::Release() {
  down = false;
  const Ref<SceneObject> candidate = std::exchange(clickTarget, {});
  const Ref<SceneObject> dragged = std::exchange(dragTarget, {});
  const bool clicks = candidate && candidate == FindHandler<IPointerClickHandler>(event.hit);
  Notify(std::exchange(pressed, {}), &IPointerUpHandler::OnPointerUp, event);
  if (clicks) Notify(candidate, &IPointerClickHandler::OnPointerClick, event);
  if (std::exchange(dragging, false)) Notify(dragged, &IDragHandler::OnEndDrag, event);
  Notify(std::exchange(worldPressed, {}), &IWorldPointerHandler::OnWorldPointerUp);
}

void PointerTracker::Scroll(Vec2 notches) {
  PointerEvent turn = event;
  turn.scroll = notches;
  NotifyNearest(event.hit, &IScrollHandler::OnScroll, turn);
}

void PointerTracker::Leave() {
  clickTarget = {};
  if (down) Release();
  Hover({});
  HoverInWorld({});
}

void PointerTracker::Hover(Ref<SceneObject> hit) {
  event.hit = hit;
  Objects chain;
  for (Ref<SceneObject> object = hit; object; object = object->Parent()) chain.push_back(object);
  const Objects before = std::exchange(hovered, chain);
  for (const Ref<SceneObject>& object : before) {
    if (!Holds(chain, object)) Notify(object, &IPointerExitHandler::OnPointerExit, event);
  }
  for (const Ref<SceneObject>& object : chain) {
    if (!Holds(before, object)) Notify(object, &IPointerEnterHandler::OnPointerEnter, event);
  }
}

void PointerTracker::HoverInWorld(Ref<SceneObject> object) {
  const Ref<SceneObject> before = std::exchange(worldHovered, object);
  if (before != object) Notify(before, &IWorldPointerHandler::OnWorldPointerExit);
  Notify(object, &IWorldPointerHandler::OnWorldPointerOver);
}

void PointerTracker::Drag() {
  if (!dragging) {
    const bool atOnce = std::ranges::any_of(dragTarget->GetComponents<IDragHandler>(),
                                            [](const auto& each) { return each->DragsAtOnce(); });
    if (!atOnce && Distance(event.position, event.pressPosition) < kDragThreshold) return;
    dragging = true;
    // A list that is dragged by one of its buttons takes the press away from that button.
    if (clickTarget != dragTarget) clickTarget = {};
    if (pressed && pressed != dragTarget && pressed->IsUnder(*dragTarget)) {
      Notify(std::exchange(pressed, {}), &IPointerUpHandler::OnPointerUp, event);
    }
    Notify(dragTarget, &IDragHandler::OnBeginDrag, event);
  }
  Notify(dragTarget, &IDragHandler::OnDrag, event);
}

}  // namespace keepward
