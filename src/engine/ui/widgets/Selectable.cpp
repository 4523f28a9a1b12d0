/*
 * Gives controls their selection, their pressed state and their way to a neighbour. The selection
 * itself lives in the EventSystem, which is asked each time, so no control keeps a copy. A move
 * finds its target either in the set neighbours or by comparing the screen positions of all usable
 * controls.
 */
#include "engine/ui/widgets/Selectable.h"

#include <limits>

#include "engine/scene/Find.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/ScrollView.h"

namespace keepward {
namespace {

constexpr float kSubmitFlashSeconds = 0.1f;
/// How much more a step to the side counts than a step ahead when the nearest control is sought.
constexpr float kSidewaysWeight = 3;

Vec2 VectorOf(MoveDirection direction) {
  // Indexed by the direction's number, so the order must stay up, down, left, right, as in
  // ExplicitNeighbour.
  const std::array<Vec2, 4> vectors{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  return vectors[static_cast<int>(direction)];
}

}  // namespace

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::Select() { World::Get<EventSystem>().SetSelected(GetObject()); }

bool Selectable::IsSelected() const { return World::Get<EventSystem>().Selected() == GetObject(); }

bool Selectable::IsHovered() const { return World::Get<EventSystem>().IsHovered(Owner()); }

bool Selectable::IsPressed() const {
  // A submit involves no held pointer, so a time limit keeps the look. A held pointer counts only
  // while it is over the control.
  return Time::RealNow() < looksPressedUntil ||
         (World::Get<EventSystem>().IsPressed(Owner()) && IsHovered());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (IsInteractable() && navigation != NavigationMode::None) Select();
}

void Selectable::OnMove(MoveDirection direction) {
  if (navigation == NavigationMode::None) return;
  const Ref<Selectable> next = navigation == NavigationMode::Explicit ? ExplicitNeighbour(direction)
                                                                      : NearestTowards(direction);
  // Without an active target the selection stays where it is.
  if (next && next->IsActiveAndEnabled()) next->Select();
}

bool Selectable::AcceptSubmit() {
  if (!IsUsable()) return false;
  // Set only for a usable control; a refused submit leaves no flash.
  looksPressedUntil = Time::RealNow() + kSubmitFlashSeconds;
  return true;
}

Ref<Selectable> Selectable::ExplicitNeighbour(MoveDirection direction) const {
  const std::array all{neighbours.up, neighbours.down, neighbours.left, neighbours.right};
  return all[static_cast<int>(direction)];
}

Ref<Selectable> Selectable::NearestTowards(MoveDirection direction) const {
  const Vec2 ahead = VectorOf(direction);
  const Vec2 from = ScreenCenter();
  Ref<Selectable> nearest;
  float lowestCost = std::numeric_limits<float>::max();
  for (const Ref<Selectable>& other : FindAllOfType<Selectable>()) {
    if (!other->IsUsable() || other->navigation == NavigationMode::None) continue;
    const Vec2 offset = other->ScreenCenter() - from;
    const float along = glm::dot(offset, ahead);
    // Going up, an offset of (30, 100) costs 100 + 3 * 30 = 190 and loses to (0, 150), which costs
    // 150.
    const float cost = along + kSidewaysWeight * Length(offset - ahead * along);
    // The limit of 1 rules out this control itself, at offset 0, and whatever lies level or
    // behind. IsCovered casts a ray, so it is asked last, only of a control that would take the
    // lead.
    if (along < 1 || cost >= lowestCost || other->IsCovered()) continue;
    lowestCost = cost;
    nearest = other;
  }
  return nearest;
}

Vec2 Selectable::ScreenCenter() const {
  return GetRect()->LocalToScreen(GetRect()->LocalRect().Center());
}

/// Keys must not reach what a dialog keeps from the pointer. A row that is merely scrolled out of
/// sight is judged by its scroll view.
bool Selectable::IsCovered() const {
  const Ref<ScrollView> view = GetComponentInParent<ScrollView>();
  const Ref<UiRect> area = view ? view->GetRect() : GetRect();
  const auto hits = EventSystem::RayCast(area->LocalToScreen(area->LocalRect().Center()));
  // With nothing hit, nothing can lie on top.
  if (hits.empty()) return false;
  const SceneObject& object = *area->GetObject();
  // A hit on the area's own descendant, such as a label, or on an ancestor behind it does not
  // cover it; a hit on an unrelated object does.
  return !hits.front()->IsUnder(object) && !object.IsUnder(*hits.front());
}

}  // namespace keepward
