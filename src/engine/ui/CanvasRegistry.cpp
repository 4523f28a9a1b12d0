/*
 * Asks each showing canvas for its hits under a screen point, orders the canvases by depth and
 * reverses the joined list, so that the foremost graphic comes first. It also refits the canvases
 * when the screen's size has changed.
 */
#include "engine/ui/CanvasRegistry.h"

#include <tuple>

#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"

namespace keepward {
namespace {

/// Rises from back to front, as the stage draws them.
std::tuple<bool, SortingLayer, int, float> DepthOf(const Canvas& canvas) {
  if (canvas.IsOverlay()) return {true, {}, canvas.sortingOrder, 0};
  // The leading false puts world canvases behind all overlays. With layer and order equal, the
  // lower one is in front: y = 1 gives -1, which sorts after the -3 of y = 3.
  return {false, canvas.sortingLayer, canvas.sortingOrder, -canvas.Position().y};
}

}  // namespace

std::vector<Ref<Graphic>> CanvasRegistry::GraphicsAt(Vec2 screenPoint) const {
  const Ref<Camera> camera = Camera::Main();
  const bool inView = camera && camera->PixelViewport().Contains(screenPoint);
  const Vec2 worldPoint = inView ? camera->ScreenToWorld(screenPoint) : Vec2(0);

  /// A canvas and what the pointer hits on it.
  struct Struck {
    const Canvas* canvas;
    std::vector<Ref<Graphic>> hits;
  };
  std::vector<Struck> struck;
  for (const Ref<Canvas>& canvas : canvases) {
    std::vector<Ref<Graphic>> hits;
    if (canvas->IsOverlay()) {
      canvas->CollectHits(screenPoint, hits);
    } else if (inView && camera->layers.Contains(canvas->GetObject()->GetLayer())) {
      canvas->CollectHits(worldPoint, hits);
    }
    if (!hits.empty()) struck.push_back({canvas.Get(), std::move(hits)});
  }
  // Being stable, it keeps canvases of equal depth in the order they were added, so after the
  // reversal the latest is foremost.
  std::ranges::stable_sort(struck, {}, [](const Struck& each) { return DepthOf(*each.canvas); });

  std::vector<Ref<Graphic>> all;
  for (const Struck& each : struck) all.insert(all.end(), each.hits.begin(), each.hits.end());
  std::ranges::reverse(all);
  return all;
}

void CanvasRegistry::Run(Phase) {
  if (std::exchange(fittedSize, Screen::Size()) == Screen::Size()) return;
  for (const Ref<Canvas>& canvas : canvases) canvas->FitScreen();
}

}  // namespace keepward
