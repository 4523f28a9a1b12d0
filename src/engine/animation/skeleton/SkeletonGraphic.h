#pragma once

#include "engine/animation/skeleton/Figure.h"
#include "engine/ui/Graphic.h"

namespace keepward {

/// Shows a rig in the interface: it stands on the middle of its rectangle's lower edge, as tall as
/// the rectangle. A raised weapon or a cape may reach outside.
class SkeletonGraphic final : public Graphic, public Figure {
 public:
  SkeletonGraphic() { SetRaycastTarget(false); }

  void Draw(DrawList& list, const Placement& placement) const override;

 private:
  void OnEnable() override;
  void CheckContent() const override { CheckInitialSkin(); }

  DESIGNER_FIELDS(SkeletonGraphic, rig, initialSkin)
};

}  // namespace keepward
