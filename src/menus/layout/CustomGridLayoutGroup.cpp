/*
 * Places fixed-size cells row by row, with ColumnStart serving both the placing and the measured
 * width, so that the two agree.
 */
#include "menus/layout/CustomGridLayoutGroup.h"

namespace keepward {

float CustomGridLayoutGroup::ColumnStart(int column) const {
  float x = Padding().left;
  // With no padding, cells 100 wide and gaps of 10 and 20, column 2 starts at 230.
  for (int k = 0; k < column; ++k) {
    x += CellSize().x + (k < std::ssize(columnSpacings) ? columnSpacings[k] : Spacing().x);
  }
  return x;
}

SizeRequest CustomGridLayoutGroup::Measure(LayoutAxis axis) const {
  const int columns = ConstraintCount();
  if (axis == kHorizontal) {
    const float width = ColumnStart(columns - 1) + CellSize().x + Padding().right;
    return {width, width, 0};
  }
  // Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
  const auto wholeRows = (std::ssize(Members()) + columns - 1) / columns;
  // Each row brings a gap, and the one after the last is taken off again.
  const float height = static_cast<float>(wholeRows) * (CellSize().y + Spacing().y) +
                       Padding().Total().y - Spacing().y;
  return {height, height, 0};
}

void CustomGridLayoutGroup::Arrange(LayoutAxis axis) {
  if (axis == kVertical) return;  // The first pass places the children both ways.
  int index = 0;
  for (const Ref<UiRect>& member : Members()) {
    const auto [row, column] = std::div(index++, ConstraintCount());
    const float y = Padding().top + static_cast<float>(row) * (CellSize().y + Spacing().y);
    member->PlaceInParent(kHorizontal, ColumnStart(column), CellSize().x);
    member->PlaceInParent(kVertical, y, CellSize().y);
  }
}

}  // namespace keepward
