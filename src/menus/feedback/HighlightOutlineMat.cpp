/*
 * Collects the renderers once at waking, then on each request writes lit values into them and
 * zeroes the same values at the end of the frame, so a lasting highlight must be asked for anew
 * every frame.
 */
#include "menus/feedback/HighlightOutlineMat.h"

namespace keepward {

void HighlightOutlineMat::Awake() {
  outlineRenderersList = Owner().GetComponentsInChildren<Renderer>(Inactive::Include);
}

void HighlightOutlineMat::HighlightObject() {
  for (const Ref<Renderer>& renderer : outlineRenderersList) {
    if (renderer) StartRoutine(LightUntilEndOfFrame(renderer));
  }
}

Routine HighlightOutlineMat::LightUntilEndOfFrame(Ref<Renderer> renderer) {
  const std::vector<std::pair<std::string_view, float>> lit =
      oldEnemy ? std::vector<std::pair<std::string_view, float>>{{_outlineAlpha, 1},
                                                                 {_hitEffectGlow, 100},
                                                                 {_glow, 5}}
               : std::vector<std::pair<std::string_view, float>>{{_outlineAlpha, 1},
                                                                 {_innerOutlineThickness, 1}};
  for (const auto& [name, value] : lit) renderer->properties.SetFloat(name, value);
  co_await EndOfFrame();
  // The renderer may have been destroyed during the wait, so it is checked again before the reset.
  if (!renderer) co_return;
  for (const auto& each : lit) renderer->properties.SetFloat(each.first, 0);
}

}  // namespace keepward
