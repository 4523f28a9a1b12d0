#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

/// The merchant's shop between two maps.
/// TODO: draw its stock, show it, sell it and save it.
class ShopUI final : public Component, public IModalPanel {
 public:
  Event<> OnOpenShopUI;
  Event<> OnCloseShopUI;
  /// The stock was drawn or rerolled.
  Event<> OnSaleItemsUpdated;

  Event<>& OpenedEvent() override { return OnOpenShopUI; }
  Event<>& ClosedEvent() override { return OnCloseShopUI; }
};

}  // namespace keepward
