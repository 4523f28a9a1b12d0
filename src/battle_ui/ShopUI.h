#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The merchant's shop between two maps.
/// TODO: draw its stock, show it, sell it and save it.
class ShopUI final : public Component {
 public:
  Event<> OnCloseShopUI;
  /// The stock was drawn or rerolled.
  Event<> OnSaleItemsUpdated;
};

}  // namespace keepward
