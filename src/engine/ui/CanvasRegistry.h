#pragma once

#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/Canvas.h"

namespace keepward {

/// The canvases that are showing. It keeps the overlays fitted to the screen.
class CanvasRegistry final : public System {
 public:
  // The window is resized before the pointer is read, or by the game itself in mid-frame.
  CanvasRegistry() : System({Phase::Actions, Phase::LateUpdate}) {}

  void Add(Canvas& canvas) { canvases.emplace_back(&canvas); }
  void Remove(const Canvas& canvas) { std::erase(canvases, &canvas); }

  /// The foremost first.
  std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint) const;

 private:
  void Run(Phase) override;

  std::vector<Ref<Canvas>> canvases;
  Vec2Int fittedSize{0};
};

}  // namespace keepward
