#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/ui/UiRect.h"
#include "support/WorldTest.h"

namespace keepward {

/// A rectangle as a designer thinks of it: left, top, width and height, from its parent's top left
/// corner.
inline std::array<float, 4> BoxOf(const Ref<SceneObject>& object) {
  const Rect own = UiRect::Of(object)->LocalRect();
  const Rect parent = UiRect::Of(object->Parent())->LocalRect();
  const Vec2 pivot = object->LocalPosition();
  return {pivot.x + own.min.x - parent.min.x, parent.max.y - pivot.y - own.max.y, own.Width(),
          own.Height()};
}

inline auto IsBox(float left, float top, float width, float height) {
  return testing::Pointwise(testing::FloatNear(0.01f), {left, top, width, height});
}

/// The quads that the overlays would be drawn with now.
inline std::vector<DrawList::Entry> OverlayQuads() {
  DrawList list;
  World::Get<Stage>().ListOverlays(list);
  return {list.Entries().begin(), list.Entries().end()};
}

}  // namespace keepward
