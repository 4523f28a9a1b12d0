#pragma once

#include "core/contracts/IDisplayable.h"
#include "engine/scene/Ref.h"

namespace keepward {

/// One item on sale, or offered to be drawn.
struct ItemShop {
  Ref<IDisplayable> item;
  bool purchased = false;
  /// 0 to 1.
  float discountedPct = 0;
};

}  // namespace keepward
