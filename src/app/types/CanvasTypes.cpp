/*
 * Hands the registry the canvas, image, text and layout classes in one straight pass. UiRect,
 * RowLayout, ColumnLayout, ContentFitter and AspectFitter have no header of their own name above,
 * so their definitions arrive through the other includes.
 */
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RenderTextureImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterText.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"

namespace keepward {

void RegisterCanvasTypes(TypeRegistry& types) {
  types.Add<Canvas, CanvasGroup, UiRect, Mask>();
  types.Add<Image, RenderTextureImage, Text, TypewriterText>();
  types.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentFitter, AspectFitter>();
}

}  // namespace keepward
