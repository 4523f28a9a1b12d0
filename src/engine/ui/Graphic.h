#pragma once

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"
#include "engine/ui/UiComponent.h"

namespace keepward {

class DrawList;

/// Anything that a canvas draws and that the pointer can hit.
class Graphic : public UiComponent {
 public:
  /// How the canvas wants a graphic drawn.
  struct Placement {
    /// From the object's own units to those of the list.
    Affine transform;
    /// The graphic's colour times its tint, faded by the groups above it.
    Color color;
    /// Whether the list counts pixels and the object is neither turned nor scaled on its canvas.
    bool onPixels = false;
  };

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// Multiplies the colour. It is for a widget's hover and press, and leaves the colour to the
  /// game.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  bool IsRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  /// The shared material with this graphic's own properties laid over it.
  MaterialProperties EffectiveProperties() const {
    return material ? material->properties.OverriddenBy(properties) : properties;
  }

  /// Adds the picture to the list, on which the material is already set.
  virtual void Draw(DrawList& list, const Placement& placement) const = 0;
  /// The room that the picture would like. A height is asked for once the width is settled.
  virtual SizeRequest Measure(LayoutAxis /*axis*/) const { return {}; }

  /// Shared with other graphics; may be empty.
  Ref<Material> material;
  /// This graphic's own values: setting them changes no other.
  MaterialProperties properties;

 private:
  Color color;
  Color tint;
  bool raycastTarget = true;

  DESIGNER_FIELDS(Graphic, color, raycastTarget, material, properties)
};

}  // namespace keepward
