#pragma once

#include "engine/graphics/MaterialProperties.h"
#include "engine/scene/Component.h"

namespace keepward {

/// While switched on, draws one line around all the renderers on and under its object.
class OutlineHighlight final : public Component {
 public:
  bool IsOn() const { return on && IsActiveAndEnabled(); }
  void SetOn(bool value) { on = value; }

  /// Looks again for the renderers, after some were added or moved here.
  void Refresh();
  /// Makes a change to `color` or `width` show.
  void UpdateMaterialProperties();
  const MaterialProperties& Outline() const { return outline; }

  Color color = Color::FromRgb(0xfff6d0);
  /// In SVG units.
  float width = 4;

 private:
  void Awake() override;

  bool on = false;
  MaterialProperties outline;

  DESIGNER_FIELDS(OutlineHighlight, color, width, on)
};

}  // namespace keepward
