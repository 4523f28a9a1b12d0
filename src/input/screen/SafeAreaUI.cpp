/*
 * Start and Update share ApplySafeArea, which turns the safe area's pixels into anchor fractions.
 */
#include "input/screen/SafeAreaUI.h"

#include "engine/ui/UiRect.h"

namespace keepward {

void SafeAreaUI::ApplySafeArea() {
  const ScreenShape shape = ScreenShape::Now();
  fittedTo = shape;
  const Vec2 screen(shape.size);
  // With a height of 2000 and a safe area from 100 to 1900, the y anchors are 0.05 and 0.95.
  UiRect::Of(GetObject())->SetAnchors(shape.safeArea.min / screen, shape.safeArea.max / screen);
}

void SafeAreaUI::Update() {
  if (fittedTo != ScreenShape::Now()) ApplySafeArea();
}

}  // namespace keepward
