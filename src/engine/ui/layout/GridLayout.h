#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace keepward {

/// Sets children in cells of one size, from the top left corner.
class GridLayout : public LayoutGroup {
 public:
  /// What the constraint count fixes. With `None`, a line holds as many cells as fit.
  enum class Constraint { None, Columns, Rows };
  BOOST_DESCRIBE_NESTED_ENUM(Constraint, None, Columns, Rows)
  enum class Order { RowsFirst, ColumnsFirst };
  BOOST_DESCRIBE_NESTED_ENUM(Order, RowsFirst, ColumnsFirst)

  SizeRequest Measure(LayoutAxis axis) const override;
  void Arrange(LayoutAxis axis) override;

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value) { SetLayoutField(cellSize, value); }
  Vec2 Spacing() const { return spacing; }
  void SetOrder(Order value) { SetLayoutField(order, value); }
  /// At least 1.
  int ConstraintCount() const { return std::max(constraintCount, 1); }
  void SetConstraint(Constraint kind, int count);

 private:
  /// The columns and rows that so many children take.
  Vec2Int Shape(int count) const;
  float Span(LayoutAxis axis, int cells) const;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  Order order = Order::RowsFirst;
  Constraint constraint = Constraint::None;
  int constraintCount = 2;

  DESIGNER_FIELDS(GridLayout, cellSize, spacing, order, constraint, constraintCount)
};

}  // namespace keepward
