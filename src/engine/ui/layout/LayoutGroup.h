#pragma once

#include <vector>

#include "engine/text/Alignment.h"
#include "engine/ui/UiComponent.h"

namespace keepward {

/// Sizes and places the children of its object.
class LayoutGroup : public UiComponent {
 public:
  /// The room that the children need, with the padding.
  virtual SizeRequest Measure(LayoutAxis axis) const = 0;
  /// Shares out the room that the object has, through `UiRect::PlaceInParent`.
  virtual void Arrange(LayoutAxis axis) = 0;

  const Insets& Padding() const { return padding; }

 protected:
  void OnChildrenChanged() override { MarkLayoutDirty(); }

  /// The children that take part: active, not about to be destroyed, and not set to be ignored.
  std::vector<Ref<UiRect>> Members() const;
  /// The room inside the padding.
  float InnerSize(LayoutAxis axis) const;
  /// From the left or top edge to where something of that length starts once it is aligned.
  float AlignedInset(LayoutAxis axis, float length) const;

 private:
  Insets padding;
  Alignment align = Alignment::TopLeft;

  DESIGNER_FIELDS(LayoutGroup, padding, align)
};

}  // namespace keepward
