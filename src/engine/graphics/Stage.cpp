/*
 * Keeps the present renderers, sorting groups and overlays, and turns them into draw lists.
 * ListView drops the renderers outside the camera's layers or view, has BackToFront order the
 * rest, and draws them with their material and highlight. ListOverlays goes by the overlays' own
 * order and covers the whole screen. Both put the list's defaults back between figures or
 * overlays, so that settings do not carry over.
 */
#include "engine/graphics/Stage.h"

#include <algorithm>
#include <span>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/OutlineHighlight.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/platform/Guarded.h"
#include "engine/platform/Screen.h"

namespace keepward {
namespace {

/// In world units: an outline may reach into view from a renderer that is just outside.
constexpr float kCullingMargin = 0.25f;

/// The place of a renderer or a group among those that share its group.
struct Rank {
  // The comparison takes the fields in the order of their declaration, so the serial only settles
  // what the other three leave equal.
  SortingLayer layer;
  int order;
  float nearness;
  std::uint64_t serial;

  // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison holds no pointer.
  auto operator<=>(const Rank&) const = default;
};

}  // namespace

void Stage::Add(Renderer& renderer) {
  // The renderer remembers its slot, so that Remove needs no search.
  renderer.stageIndex = renderers.size();
  renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
  // It never came if a subclass threw while it was being enabled.
  const std::size_t index = renderer.stageIndex;
  if (index >= renderers.size() || renderers[index] != &renderer) return;
  // The last renderer fills the gap, so the vector says nothing about drawing order. Its
  // stageIndex must follow, or its own removal would not find it.
  renderers[index] = renderers.back();
  renderers[index]->stageIndex = index;
  renderers.pop_back();
}

void Stage::Add(SortingGroup& group) { groups[group.GetObject().Get()] = &group; }

void Stage::Remove(SortingGroup& group) {
  const auto found = groups.find(group.GetObject().Get());
  // A second group on the same object takes over the entry, and the first must not erase it on
  // leaving.
  if (found != groups.end() && found->second == &group) groups.erase(found);
}

void Stage::AddOverlay(Ref<Overlay> overlay) {
  // Keeps an overlay from being listed twice; one that is added again moves to the end. Overlays
  // that no longer exist are dropped on the way.
  RemoveOverlay(overlay);
  overlays.push_back(overlay);
}

void Stage::RemoveOverlay(Ref<Overlay> overlay) {
  std::erase_if(overlays, [&](const Ref<Overlay>& other) { return !other || other == overlay; });
}

std::vector<const Renderer*> Stage::BackToFront(const std::vector<const Renderer*>& seen) const {
  // A renderer is ranked by its outermost group first, and by itself last.
  struct Ranked {
    const Renderer* renderer;
    // The renderer's ranks are kept as a position and a length, because pointers would dangle when
    // the vector grows.
    std::size_t first;
    std::size_t count;
  };
  std::vector<Rank> ranks;
  std::vector<Ranked> ranked;
  for (const Renderer* renderer : seen) {
    const std::size_t first = ranks.size();
    ranks.push_back({renderer->sortingLayer, renderer->sortingOrder, 0, renderer->Serial()});
    const Component* outermost = renderer;
    for (const SceneObject* object = &renderer->Owner(); object; object = object->Parent().Get()) {
      const auto found = groups.find(object);
      if (found == groups.end()) continue;
      const SortingGroup& group = *found->second;
      ranks.push_back({group.sortingLayer, group.sortingOrder, 0, group.Serial()});
      outermost = &group;
    }
    const float height = outermost->Position().y;
    // Only the outermost rank gets a nearness, so height orders whole groups but not their
    // members. It is negated to draw lower things later: y = 3 gives -3 and comes before y = 1
    // with -1. A NaN would break the strict ordering that sort requires, so it counts as 0.
    ranks.back().nearness = std::isnan(height) ? 0 : -height;
    // The walk went upwards from the renderer, so this puts the outermost group first. Members of
    // one group share that rank exactly, and the comparison moves on to their next ranks.
    std::ranges::reverse(std::span(ranks).subspan(first));
    ranked.push_back({renderer, first, ranks.size() - first});
  }
  std::ranges::sort(ranked, [&](const Ranked& a, const Ranked& b) {
    const Rank* left = &ranks[a.first];
    const Rank* right = &ranks[b.first];
    return std::lexicographical_compare(left, left + a.count, right, right + b.count);
  });

  std::vector<const Renderer*> sorted;
  sorted.reserve(ranked.size());
  for (const Ranked& entry : ranked) sorted.push_back(entry.renderer);
  return sorted;
}

void Stage::ListView(const Camera& camera, DrawList& list) const {
  const Rect view = camera.ShakenView();
  // The scale is in pixels per world unit: a viewport 1080 pixels high over a view of 9 units
  // gives 120.
  list.Reset(view, camera.PixelViewport().Height() / view.Height());

  const Rect reach = view.Expanded(kCullingMargin);
  std::vector<const Renderer*> seen;
  for (const Renderer* renderer : renderers) {
    if (!camera.layers.Contains(renderer->Owner().GetLayer())) continue;
    Guarded([&] {
      if (renderer->Bounds().Overlaps(reach)) seen.push_back(renderer);
    });
  }

  // Neighbours under one highlight are one figure, with a single line around them all.
  const OutlineHighlight* lit = nullptr;
  for (const Renderer* renderer : BackToFront(seen)) {
    const OutlineHighlight* highlight = renderer->highlight.Get();
    // A highlight that is off, or a renderer that takes none, counts as no highlight and so ends
    // the figure before it.
    if (highlight && !(highlight->IsOn() && renderer->highlightable)) highlight = nullptr;
    if (highlight != lit) {
      list.RestoreDefaults();
      if (highlight) {
        list.BeginFigure();
        list.SetHighlight(highlight->Outline());
      }
      lit = highlight;
    }
    list.SetMaterial(renderer->EffectiveProperties());
    Guarded([&] { renderer->Draw(list); });
    // Within a figure the defaults have to wait until the highlight changes, as restoring them
    // here would end the outline between neighbours.
    if (!lit) list.RestoreDefaults();
  }
  list.RestoreDefaults();
}

void Stage::ListOverlays(DrawList& list) const {
  list.Reset({Vec2(0), Screen::Size()}, 1);
  // Works on a copy, as this method is const and must leave the real list alone. An overlay may
  // thus also come or go while the others are drawn.
  std::vector<Ref<Overlay>> sorted = overlays;
  std::erase_if(sorted, [](const Ref<Overlay>& overlay) { return !overlay; });
  // The sort is stable, so overlays of equal order are drawn in the order in which they were
  // added.
  std::ranges::stable_sort(sorted, {},
                           [](const Ref<Overlay>& overlay) { return overlay->OverlayOrder(); });
  for (const Ref<Overlay>& overlay : sorted) {
    Guarded([&] { overlay->DrawOverlay(list); });
    list.RestoreDefaults();
  }
}

}  // namespace keepward
