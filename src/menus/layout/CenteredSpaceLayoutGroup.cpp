/*
 * Lays a column out by hand vertically and leaves the horizontal axis to ColumnLayout.
 */
#include "menus/layout/CenteredSpaceLayoutGroup.h"

#include "engine/ui/layout/Layout.h"

namespace keepward {

SizeRequest CenteredSpaceLayoutGroup::Measure(LayoutAxis axis) const {
  SizeRequest request = ColumnLayout::Measure(axis);
  if (axis == kVertical) request.min = request.preferred += centerSpacing;
  return request;
}

void CenteredSpaceLayoutGroup::Arrange(LayoutAxis axis) {
  if (axis == kHorizontal) return ColumnLayout::Arrange(axis);
  float y = Padding().top;
  int index = 0;
  for (const Ref<UiRect>& member : Members()) {
    const float height = Layout::MeasureAsChild(member, kVertical).preferred;
    member->PlaceInParent(kVertical, y, height);
    y += height + Spacing();
    // With no padding, heights of 40, spacing 10, centerIndex 2 and centerSpacing 100, the
    // children start at 0, 50, 100 and 250.
    if (index++ == centerIndex) y += centerSpacing;
  }
}

}  // namespace keepward
