#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/scene/Component.h"

namespace keepward {

class DrawList;
class OutlineHighlight;

/// A component that cameras draw while it is active and enabled. They go by sorting layer, then
/// by order, and within an order from the top of the map down.
class Renderer : public Component {
 public:
  /// All that it may paint on, in world units. Outside a camera's view it is not asked to draw.
  virtual Rect Bounds() const = 0;
  /// Adds its quads in world units. The list's material is already `EffectiveProperties()`.
  virtual void Draw(DrawList& list) const = 0;

  /// The shared material with this renderer's own properties laid over it.
  MaterialProperties EffectiveProperties() const;

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  /// Shared with other renderers; may be empty.
  Ref<Material> material;
  /// This renderer's own values, for all of its slots.
  MaterialProperties properties;
  /// Whether an `OutlineHighlight` above it draws around it.
  bool highlightable = true;

 protected:
  /// A class that overrides these must call them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class OutlineHighlight;
  friend class Stage;

  std::size_t stageIndex = 0;
  Ref<OutlineHighlight> highlight;

  DESIGNER_FIELDS(Renderer, sortingLayer, sortingOrder, material, properties, highlightable)
};

}  // namespace keepward
