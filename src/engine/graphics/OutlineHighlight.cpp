/*
 * Claims the renderers under an object for one highlight and keeps the outline's material values.
 */
#include "engine/graphics/OutlineHighlight.h"

#include "engine/graphics/Renderer.h"

namespace keepward {

void OutlineHighlight::Awake() {
  Refresh();
  UpdateMaterialProperties();
}

void OutlineHighlight::Refresh() {
  for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
    // With nested highlights, a renderer belongs only to the one that its own search upwards
    // finds.
    if (renderer->GetComponentInParent<OutlineHighlight>() == this) renderer->highlight = this;
  }
}

void OutlineHighlight::UpdateMaterialProperties() {
  outline.Set(MaterialColor::Outline, color);
  outline.Set(MaterialFloat::OutlineWidth, width);
  outline.Set(MaterialFloat::OutlineAlpha, 1);
}

}  // namespace keepward
