#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

/// The merchant's shop between two maps.
/// TODO: draw its stock, show it, sell it and save it.
class ShopUI : public Component, public IModalPanel {
 public:
  static inline Ref<ShopUI> Instance;

  /// Restocks for that map of the act. TODO: the stock.
  virtual void InitialiseShopUI(int /*act*/, int /*mapN*/) {}
  /// The second pass of a restore of the shop. TODO: the stock.
  virtual void LoadStateStart() {}

  Event<> OnOpenShopUI;
  Event<> OnCloseShopUI;
  /// The stock was drawn or rerolled.
  Event<> OnSaleItemsUpdated;

  Event<>& OpenedEvent() override { return OnOpenShopUI; }
  Event<>& ClosedEvent() override { return OnCloseShopUI; }

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
