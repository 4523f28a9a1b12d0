#include "engine/ui/layout/LayoutElement.h"

namespace keepward {

SizeRequest LayoutElement::Overrule(SizeRequest request, LayoutAxis axis) const {
  const bool across = axis == kHorizontal;
  float preferred = (across ? preferredWidth : preferredHeight).value_or(request.preferred);
  preferred = std::min(preferred, (across ? maxWidth : maxHeight).value_or(preferred));
  const float min = (across ? minWidth : minHeight).value_or(std::min(request.min, preferred));
  return {min, std::max(min, preferred),
          (across ? flexibleWidth : flexibleHeight).value_or(request.flexible)};
}

}  // namespace keepward
