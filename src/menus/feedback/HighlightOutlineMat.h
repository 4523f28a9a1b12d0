#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace keepward {

/// Lights an object for the frame in which it is asked to by writing outline and glow values into
/// the materials of every renderer below it.
class HighlightOutlineMat final : public Component {
 public:
  static constexpr std::string_view _outlineAlpha = "_OutlineAlpha";
  static constexpr std::string_view _innerOutlineThickness = "_InnerOutlineThickness";
  static constexpr std::string_view _hitEffectGlow = "HitEffectGlow";
  static constexpr std::string_view _glow = "_Glow";

  /// Until the end of this frame.
  void HighlightObject();

 private:
  void Awake() override;
  Routine LightUntilEndOfFrame(Ref<Renderer> renderer);

  /// The glow of the older enemies' materials instead of the inner outline.
  bool oldEnemy = false;
  std::vector<Ref<Renderer>> outlineRenderersList;

  DESIGNER_FIELDS(HighlightOutlineMat, oldEnemy)
};

}  // namespace keepward
