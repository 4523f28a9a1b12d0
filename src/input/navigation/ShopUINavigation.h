#pragma once

#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class ShopUI;
class UISwitcher;

/// Walks the merchant's shop. The cards change with the tab shown, each purchase and each
/// restock, and the forge stands behind a page of its own, so the graph is built anew and the
/// first control selected again after every one of those: the first card that can still be
/// bought, or the control after the cards when none can.
class ShopUINavigation final : public MenuUINavigation {
 public:
  Ref<SceneObject> GetFirstActiveInteractable() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleShopChanged() { ActivateMenuUINavigation(true); }

  Ref<ShopUI> shop;
  Ref<UISwitcher> pages;
};

}  // namespace keepward
