#pragma once

#include "engine/graphics/OutlineHighlight.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace keepward {

class HealthSystem;

/// Outlines a unit, a tower or a world object for the frame in which it is asked to: whoever hovers
/// it asks again in every frame, and the outline goes off by itself at the end of each.
class HighlightOutline2 final : public Component {
 public:
  /// Until the end of this frame.
  void HighlightObject();
  bool IsHighlighted() const { return _hb && _hb->IsOn(); }
  /// After the object's look changed, such as a tower's upgrade.
  void UpdateRenderer();
  /// Refreshes the outline's properties in the next frame and the one after.
  Routine UpdateNextFrame();

 private:
  void Awake() override;
  void SwitchOff();
  Routine LightUntilEndOfFrame();

  Ref<OutlineHighlight> _hb;
  Ref<HealthSystem> _health;
};

}  // namespace keepward
