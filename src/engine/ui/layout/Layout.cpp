#include "engine/ui/layout/Layout.h"

#include "engine/platform/Guarded.h"
#include "engine/scene/World.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace keepward {
namespace {

/// Raises a flag for as long as it lives.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag(flag), before(std::exchange(flag, true)) {}
  ~RaisedFlag() { flag = before; }

 private:
  bool& flag;
  bool before;
};

SizeRequest MeasureContent(const SceneObject& object, LayoutAxis axis) {
  if (const auto group = EnabledComponent<LayoutGroup>(object)) return group->Measure(axis);
  if (const auto graphic = EnabledComponent<Graphic>(object)) return graphic->Measure(axis);
  return {};
}

SizeRequest Overruled(SizeRequest request, const SceneObject& object, LayoutAxis axis) {
  const auto element = EnabledComponent<LayoutElement>(object);
  return element ? element->Overrule(request, axis) : request;
}

void Arrange(const SceneObject& object, LayoutAxis axis) {
  const auto fitter = EnabledComponent<Fitter>(object);
  if (fitter) fitter->Fit(axis);
  if (const auto group = EnabledComponent<LayoutGroup>(object)) group->Arrange(axis);
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Ref<SceneObject> child = object.Child(i);
    if (child->IsActiveSelf()) Arrange(*child, axis);
  }
}

}  // namespace

void Layout::MarkDirty(const SceneObject& object) {
  // An inactive object is marked when it is next enabled.
  if (!object.IsActiveInHierarchy()) return;
  const SceneObject* root = &object;
  while (root->Parent() && EnabledComponent<LayoutGroup>(*root->Parent())) {
    root = root->Parent().Get();
  }
  if (!EnabledComponent<LayoutGroup>(*root) && !EnabledComponent<Fitter>(*root)) return;

  // A rebuild goes on to whatever it resizes.
  Layout& layout = World::Get<Layout>();
  const Ref<SceneObject> entry = const_cast<SceneObject*>(root);
  if (!layout.rebuilding && std::ranges::find(layout.dirty, entry) == layout.dirty.end()) {
    layout.dirty.push_back(entry);
  }
}

void Layout::RebuildNow(const Ref<UiRect>& rect) {
  Layout& layout = World::Get<Layout>();
  const RaisedFlag raised(layout.rebuilding);
  ++layout.rebuildCount;
  for (const LayoutAxis axis : kLayoutAxes) Arrange(*rect->GetObject(), axis);
}

void Layout::Flush() {
  const std::vector<Ref<SceneObject>> roots = std::exchange(World::Get<Layout>().dirty, {});
  for (const Ref<SceneObject>& root : roots) {
    if (!root || !root->IsActiveInHierarchy()) continue;
    const auto covers = [&](const Ref<SceneObject>& other) {
      return other && other != root && root->IsUnder(*other);
    };
    if (std::ranges::none_of(roots, covers)) Guarded([&] { RebuildNow(UiRect::Of(root)); });
  }
}

SizeRequest Layout::Measure(const Ref<UiRect>& rect, LayoutAxis axis) {
  const SceneObject& object = *rect->GetObject();
  return Overruled(MeasureContent(object, axis), object, axis);
}

SizeRequest Layout::MeasureAsChild(const Ref<UiRect>& rect, LayoutAxis axis) {
  const SceneObject& object = *rect->GetObject();
  const auto fitter = EnabledComponent<Fitter>(object);
  if (const auto fitted = fitter ? fitter->FittedSize(axis) : std::nullopt) {
    return {*fitted, *fitted, 0};
  }
  const float own = rect->OwnSize(axis);
  return Overruled(own > 0 ? SizeRequest{own, own, 0} : MeasureContent(object, axis), object, axis);
}

}  // namespace keepward
