#include "engine/ui/layout/GridLayout.h"

namespace keepward {
namespace {

// Cells that were sized to share a line exactly must fit it despite rounding.
constexpr float kSlack = 0.01f;

int DivideUp(int count, int each) { return (count + each - 1) / each; }

}  // namespace

void GridLayout::SetConstraint(Constraint kind, int count) {
  SetLayoutField(constraint, kind);
  SetLayoutField(constraintCount, count);
}

float GridLayout::Span(LayoutAxis axis, int cells) const {
  if (cells == 0) return 0;
  return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

Vec2Int GridLayout::Shape(int count) const {
  if (count == 0) return {0, 0};
  const LayoutAxis filledFirst = order == Order::RowsFirst ? kHorizontal : kVertical;
  int perLine = ConstraintCount();
  if (constraint == Constraint::None) {
    const float step = cellSize[filledFirst] + spacing[filledFirst];
    const float room = InnerSize(filledFirst) + spacing[filledFirst] + kSlack;
    perLine = step > 0 ? static_cast<int>(room / step) : count;
  } else if ((constraint == Constraint::Columns) != (filledFirst == kHorizontal)) {
    perLine = DivideUp(count, ConstraintCount());
  }
  Vec2Int shape;
  shape[filledFirst] = std::clamp(perLine, 1, count);
  shape[1 - filledFirst] = DivideUp(count, shape[filledFirst]);
  return shape;
}

SizeRequest GridLayout::Measure(LayoutAxis axis) const {
  const int count = static_cast<int>(Members().size());
  const float edges = Padding().Total()[axis];
  const bool flowsThisWay =
      constraint == Constraint::None && (order == Order::RowsFirst) == (axis == kHorizontal);
  if (flowsThisWay) return {edges + Span(axis, std::min(count, 1)), edges + Span(axis, count), 0};
  const float length = edges + Span(axis, Shape(count)[axis]);
  return {length, length, 0};
}

void GridLayout::Arrange(LayoutAxis axis) {
  const std::vector<Ref<UiRect>> members = Members();
  const Vec2Int shape = Shape(static_cast<int>(members.size()));
  int index = 0;
  for (const Ref<UiRect>& member : members) {
    const Vec2 cell = order == Order::RowsFirst ? Vec2(index % shape.x, index / shape.x)
                                                : Vec2(index / shape.y, index % shape.y);
    // The number of columns may depend on the height, so the second pass places both ways.
    for (const LayoutAxis each : kLayoutAxes) {
      if (each > axis) break;
      const float start = AlignedInset(each, Span(each, shape[each]));
      member->PlaceInParent(each, start + cell[each] * (cellSize + spacing)[each], cellSize[each]);
    }
    ++index;
  }
}

}  // namespace keepward
