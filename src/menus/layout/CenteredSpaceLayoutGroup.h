#pragma once

#include "engine/ui/layout/LineLayout.h"

namespace keepward {

/// A column with one wider gap, which sets two groups of buttons apart.
class CenteredSpaceLayoutGroup final : public ColumnLayout {
 public:
  SizeRequest Measure(LayoutAxis axis) const override;
  void Arrange(LayoutAxis axis) override;

 private:
  float centerSpacing = 100;
  /// The gap follows the child at this index.
  int centerIndex = 2;

  DESIGNER_FIELDS(CenteredSpaceLayoutGroup, centerSpacing, centerIndex)
};

}  // namespace keepward
