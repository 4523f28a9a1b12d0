/*
 * Update lets one frame pass after Start, then calls Fit whenever the screen's shape differs from
 * the last one fitted. Fit puts the authored placings back, narrows the panel and sizes the bars
 * if the screen is wide, and lastly has the sticks lay themselves out for the result.
 */
#include "input/screen/SafeAreaPillarbox.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/OnScreenJoystick.h"

namespace keepward {

void SafeAreaPillarbox::Update() {
  if (std::exchange(waitsAFrame, false)) return;
  if (fittedTo != ScreenShape::Now()) Fit();
}

void SafeAreaPillarbox::Fit() {
  // An empty fittedTo marks the first fitting. Reading the placings again later would take a
  // narrowed panel for the authored one.
  if (!fittedTo) {
    authoredPanel = Remember(safeAreaPanel);
    authoredLeftBar = Remember(leftBar);
    authoredRightBar = Remember(rightBar);
  }
  const ScreenShape shape = ScreenShape::Now();
  fittedTo = shape;
  // A screen that was wide and is no longer must lose the narrowing as well as gain none.
  Restore(safeAreaPanel, authoredPanel);
  Restore(leftBar, authoredLeftBar);
  Restore(rightBar, authoredRightBar);

  if (shape.Aspect() > targetAspect && safeAreaPanel) {
    const float canvasWidth = CanvasWidth();
    // On a 2400 x 1080 screen with a canvas 1200 units wide, the panel gets 1200 / 2400 * 1.778 *
    // 1080 = 960 units and each bar 120.
    const float panelWidth = canvasWidth / static_cast<float>(shape.size.x) * targetAspect *
                             static_cast<float>(shape.size.y);
    safeAreaPanel->SetAnchors({0.5f, 0}, {0.5f, 1});
    safeAreaPanel->SetPivot({0.5f, 0.5f});
    safeAreaPanel->SetAnchoredPosition(Vec2(0));
    safeAreaPanel->SetWidth(panelWidth);
    const float barWidth = (canvasWidth - panelWidth) / 2;
    for (const Ref<UiRect>& bar : {leftBar, rightBar}) {
      if (bar) bar->SetSizeDelta({barWidth, 0});
    }
  }
  // Comes after the panel has its final width, and takes in inactive sticks as well.
  for (const Ref<OnScreenJoystick>& stick : FindAllOfType<OnScreenJoystick>(Inactive::Include)) {
    stick->RecomputeLayout();
  }
}

std::optional<SafeAreaPillarbox::Placing> SafeAreaPillarbox::Remember(const Ref<UiRect>& rect) {
  if (!rect) return std::nullopt;
  return Placing{rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->AnchoredPosition(),
                 rect->SizeDelta()};
}

void SafeAreaPillarbox::Restore(const Ref<UiRect>& rect, const std::optional<Placing>& placing) {
  if (!rect || !placing) return;
  rect->SetAnchors(placing->anchorMin, placing->anchorMax);
  rect->SetPivot(placing->pivot);
  rect->SetAnchoredPosition(placing->position);
  rect->SetSizeDelta(placing->sizeDelta);
}

float SafeAreaPillarbox::CanvasWidth() const {
  // Without a canvas above it, one unit counts as one pixel.
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  const Ref<Canvas> root = canvas ? canvas->Root() : nullptr;
  return root ? root->GetRect()->Width() : static_cast<float>(Screen::Width());
}

}  // namespace keepward
