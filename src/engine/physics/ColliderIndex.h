#pragma once

#include <functional>
#include <vector>

#include "engine/physics/BoundsIndex.h"
#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

namespace keepward {

/// Knows where every switched-on collider is, layer by layer. It catches up with those
/// that have moved when it is next asked. The game asks through `Physics`.
class ColliderIndex final : public System {
 public:
  /// Returns false to end the search. It must not move or switch any collider.
  using Visitor = std::function<bool(Collider&, const Shape&)>;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkStale(Collider& collider);

  /// Visits at least the colliders whose bounds reach into the area. Layers come in order of size,
  /// so that a search that ends early does not lose the few behind the many.
  void Search(const Rect& area, LayerMask layers, const Visitor& visit);

  /// Puts colliders in the order in which they were switched on.
  static void Sort(std::span<Ref<Collider>> colliders);

 private:
  /// The colliders on one layer.
  struct LayerIndex {
    Layer layer;
    BoundsIndex bounds;
  };

  void CatchUp();
  void Relist(Collider& collider);
  void Unlist(Collider& collider);
  int SlotOf(Layer layer);

  std::vector<LayerIndex> byLayer;
  std::vector<int> slotsBySize;
  bool sizesChanged = false;
  std::vector<Ref<Collider>> stale;
  uint64_t activations = 0;
};

}  // namespace keepward
