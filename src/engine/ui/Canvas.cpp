/*
 * Draws a tree of graphics and finds those under a point by walking the same tree in the same
 * order: an object's own graphic, then its mask, then its children, leaving out any child with a
 * canvas of its own. What such a nested canvas would miss by that, the fading and pointer blocking
 * of the groups above it, is gathered first by climbing its parents. Enabling also fits an
 * outermost overlay to the screen, since its world units are pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/platform/Guarded.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/Mask.h"
#include "engine/ui/events/EventSystem.h"

namespace keepward {
namespace {

/// Visits the children that the same canvas shows, from back to front.
template <class Visitor>
void ForEachShownChild(const SceneObject& object, const Visitor& visit) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    if (child.IsActiveSelf() && !child.IsDoomed() && !child.GetComponent<Canvas>()) visit(child);
  }
}

/// What the objects above a canvas mean for it.
struct Inheritance {
  float alpha = 1;
  bool blocksRaycasts = true;
};

Inheritance InheritanceOf(const SceneObject& object) {
  Inheritance inherited;
  for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
    if (each->IsDoomed()) return {0, false};
    // Passes over a group on the canvas's own object, because DrawTree() and HitTree() apply that
    // one; counting it here too would turn an alpha of 0.5 into 0.25.
    const auto group = each == &object ? nullptr : EnabledComponent<CanvasGroup>(*each);
    if (!group) continue;
    inherited.alpha *= group->Alpha();
    inherited.blocksRaycasts &= group->BlocksRaycasts();
  }
  return inherited;
}

bool IsScaledBy(const Affine& transform, float scale) {
  // Summing the errors of both axes catches a turn, a skew or a flip as well as a wrong size. At
  // scale 2 the sum must stay below 0.002; at scale 0 nothing passes, so a graphic on a world
  // canvas is never on pixels.
  const float error = Distance(transform.xAxis, {scale, 0}) + Distance(transform.yAxis, {0, scale});
  return error < scale * 1e-3f;
}

/// `pixelScale` is the scale of an object at rest on an overlay, and 0 on a world canvas.
void DrawTree(const SceneObject& object, DrawList& list, float alpha, float pixelScale) {
  if (const auto group = EnabledComponent<CanvasGroup>(object)) alpha *= group->Alpha();
  if (alpha <= 0) return;

  if (const auto graphic = EnabledComponent<Graphic>(object)) {
    const Color color = graphic->GetColor() * graphic->Tint();
    const Affine& transform = object.WorldTransform();
    list.SetMaterial(graphic->EffectiveProperties());
    Guarded([&] {
      graphic->Draw(
          list, {transform, color.WithAlpha(color.a * alpha), IsScaledBy(transform, pixelScale)});
    });
  }

  const auto mask = EnabledComponent<Mask>(object);
  // Has to be popped after the children, or it would go on cutting whatever is drawn next.
  if (mask) list.PushClip(mask->Outline(), object.WorldTransform());
  ForEachShownChild(object, [&](const auto& child) { DrawTree(child, list, alpha, pixelScale); });
  if (mask) list.PopClip();
}

/// Appends the hits from back to front.
void HitTree(const SceneObject& object, Vec2 worldPoint, std::vector<Ref<Graphic>>& hits) {
  const auto group = EnabledComponent<CanvasGroup>(object);
  const Affine& transform = object.WorldTransform();
  // An object squashed to no area has no inverse to bring the point into its own units. Either
  // test ends the walk for everything below too. Alpha plays no part, so a fully faded tree can
  // still be hit.
  if ((group && !group->BlocksRaycasts()) || transform.Determinant() == 0) return;

  const auto localPoint = [&] { return transform.Inverse().Point(worldPoint); };
  const auto graphic = EnabledComponent<Graphic>(object);
  if (graphic && graphic->IsRaycastTarget() &&
      graphic->GetRect()->LocalRect().Contains(localPoint())) {
    hits.push_back(graphic);
  }
  const auto mask = EnabledComponent<Mask>(object);
  if (mask && !mask->Contains(localPoint())) return;
  ForEachShownChild(object, [&](const auto& child) { HitTree(child, worldPoint, hits); });
}

void GrowAroundTree(const SceneObject& object, Rect& bounds) {
  if (const auto rect = object.GetComponent<UiRect>()) bounds = bounds.Union(rect->WorldBounds());
  ForEachShownChild(object, [&](const auto& child) { GrowAroundTree(child, bounds); });
}

}  // namespace

Canvas::Canvas(Mode mode) : mode(mode) {
  sortingLayer = SortingLayer::Interface;
  highlightable = false;
}

Ref<Canvas> Canvas::Root() const {
  const Ref<SceneObject> parent = Owner().Parent();
  const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : const_cast<Canvas*>(this);
}

float Canvas::ScaleFactor() {
  // The smaller ratio keeps the canvas at or above the reference size on both axes: 1280 by 1024
  // pixels give min(0.667, 0.948), and so a canvas of 1920 by 1536 units. Raising the size to 1
  // keeps the factor above 0, as FitScreen() divides by it.
  const Vec2 scales = Vec2(glm::max(Screen::Size(), 1)) / kReferenceSize;
  return std::min(scales.x, scales.y);
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  const Ref<Camera> camera = IsOverlay() ? nullptr : Camera::Main();
  return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
  const Ref<Camera> camera = IsOverlay() ? nullptr : Camera::Main();
  return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

std::vector<Ref<Graphic>> Canvas::GraphicsAt(Vec2 screenPoint) {
  return World::Get<CanvasRegistry>().GraphicsAt(screenPoint);
}

Rect Canvas::Bounds() const {
  Rect bounds{Position(), Position()};
  GrowAroundTree(Owner(), bounds);
  return bounds;
}

void Canvas::Draw(DrawList& list) const {
  DrawTree(Owner(), list, InheritanceOf(Owner()).alpha, IsOverlay() ? ScaleFactor() : 0);
}

void Canvas::CollectHits(Vec2 worldPoint, std::vector<Ref<Graphic>>& hits) const {
  if (InheritanceOf(Owner()).blocksRaycasts) HitTree(Owner(), worldPoint, hits);
}

void Canvas::OnEnable() {
  FitScreen();
  World::Get<CanvasRegistry>().Add(*this);
  // Pointer notices flow from the first canvas on, whether or not it has any widgets.
  World::Get<EventSystem>();
  if (IsOverlay()) {
    World::Get<Stage>().AddOverlay(this);
  } else {
    Renderer::OnEnable();
  }
}

void Canvas::OnDisable() {
  // Leaves the stage and the renderers alike, whichever it joined: after a change of parent,
  // IsOverlay() already tells the new mode and not the one it was enabled in.
  World::Get<CanvasRegistry>().Remove(*this);
  World::Get<Stage>().RemoveOverlay(this);
  Renderer::OnDisable();
}

void Canvas::OnParentChanged() {
  if (!IsActiveAndEnabled()) return;
  // It may have come under a canvas of the other mode.
  OnDisable();
  OnEnable();
}

void Canvas::FitScreen() {
  const Ref<UiRect> rect = GetRect();
  if (Root() != this || mode != Mode::Overlay) return;
  const Vec2 screen = Screen::Size();
  const Ref<SceneObject> parent = Owner().Parent();
  rect->SetAnchor(Anchor::Center);
  rect->SetSize(screen / ScaleFactor());
  // Dividing by the parent's world scale leaves the canvas with ScaleFactor() as its own world
  // scale, so that its size in units spans exactly the screen's pixels.
  Owner().SetLocalScale(ScaleFactor() / (parent ? parent->WorldScale() : Vec2(1)));
  Owner().SetPosition(screen / 2.0f);
}

}  // namespace keepward
