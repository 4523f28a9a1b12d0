#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace keepward {

/// Sets children one after another. Each gets its minimum, then as much of its preferred size as
/// there is room for, then a share of the rest if it is flexible.
class LineLayout : public LayoutGroup {
 public:
  SizeRequest Measure(LayoutAxis axis) const override;
  void Arrange(LayoutAxis axis) override;

  float Spacing() const { return spacing; }

 protected:
  explicit LineLayout(LayoutAxis direction) : direction(direction) {}

 private:
  std::vector<SizeRequest> RequestsOf(const std::vector<Ref<UiRect>>& members,
                                      LayoutAxis axis) const;
  /// Without the padding.
  SizeRequest Combine(const std::vector<SizeRequest>& requests, LayoutAxis axis) const;

  LayoutAxis direction;
  float spacing = 0;
  /// These make every child flexible.
  bool expandWidth = false;
  bool expandHeight = false;

  DESIGNER_FIELDS(LineLayout, spacing, expandWidth, expandHeight)
};

/// Sets children from left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(kHorizontal) {}
};

/// Sets children from top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(kVertical) {}
};

}  // namespace keepward
