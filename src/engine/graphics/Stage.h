#pragma once

#include <unordered_map>
#include <vector>

#include "engine/graphics/Overlay.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace keepward {

class Camera;
class Renderer;
class SceneObject;
class SortingGroup;

/// Everything that can be seen at present, and the order in which it is drawn. It needs no window.
class Stage final : public System {
 public:
  Stage() : System({Phase::Drawing}) {}

  void AddOverlay(Ref<Overlay> overlay);
  void RemoveOverlay(Ref<Overlay> overlay);

  /// Refills the list with what the camera sees.
  void ListView(const Camera& camera, DrawList& list) const;
  /// Refills the list with the overlays.
  void ListOverlays(DrawList& list) const;

  /// Raised at the moment of each frame when it is to be drawn.
  Event<> OnDraw;

 private:
  friend class Renderer;
  friend class SortingGroup;

  void Run(Phase) override { OnDraw.Raise(); }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(SortingGroup& group);
  void Remove(SortingGroup& group);
  std::vector<const Renderer*> BackToFront(const std::vector<const Renderer*>& seen) const;

  // Both leave as they are disabled, which is always before they are destroyed.
  std::vector<Renderer*> renderers;
  std::unordered_map<const SceneObject*, const SortingGroup*> groups;
  std::vector<Ref<Overlay>> overlays;
};

}  // namespace keepward
