#pragma once

#include <vector>

#include "engine/ui/layout/GridLayout.h"

namespace keepward {

/// A grid of as many columns as its constraint count, with a gap of its own after each.
class CustomGridLayoutGroup final : public GridLayout {
 public:
  const std::vector<float>& ColumnSpacings() const { return columnSpacings; }
  void SetColumnSpacings(const std::vector<float>& value) { SetLayoutField(columnSpacings, value); }

  SizeRequest Measure(LayoutAxis axis) const override;
  void Arrange(LayoutAxis axis) override;

 private:
  /// From the left edge of the grid, padding included.
  float ColumnStart(int column) const;

  /// Columns beyond the list have the grid's own spacing.
  std::vector<float> columnSpacings{10, 20, 20, 60, 20, 20};

  DESIGNER_FIELDS(CustomGridLayoutGroup, columnSpacings)
};

}  // namespace keepward
