#pragma once

#include <vector>

#include "core/contracts/IDisplayable.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace keepward {

class CompareWeaponUI;
class ConfirmUI;
class ShopUI;

/// One card of the merchant's shown tab: the item's picture, its price and, when it is on sale,
/// the share off and the lower price. Its buttons can be pressed only while the player can pay and
/// the item is still there; a press asks first, and a yes obtains the item, takes the Gold, tells
/// the shop and covers the card as sold. A weapon can also be compared with those the hero holds,
/// and bought from there.
class ShopSlotUI final : public Component {
 public:
  void Setup(Ref<IDisplayable> item, bool purchased, float discountPct);
  /// The price in Gold after the relics' shop discount, the curses' shop price and `discountPct`.
  static int GetPurchasingCost(const IDisplayable& item, float discountPct);

  void SetUpPurchaseButtons();
  /// Writes the prices again and lets the buttons be pressed exactly when the player can pay.
  void ShowButtonAffordable();
  /// Buys the item for `price`; nothing once it is sold.
  void PurchaseItem(int price);
  void ShowSoldOut();

  bool IsSoldOut() const { return soldOut; }
  Ref<IDisplayable> GetItem() const { return shopSlot; }

  Ref<Image> iconField;
  /// Optional: the item's name and text on the card; its tooltip tells the rest.
  Ref<Text> nameField;
  Ref<Text> descriptionField;
  Ref<Image> subIconField;
  Ref<Text> priceField;
  Ref<SceneObject> discountPanel;
  Ref<Text> discountedPriceField;
  Ref<Text> discountAmount;
  Ref<FeedbackPlayer> onPurchaseFeedback;
  Ref<Button> _compareButton;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Subscribe();
  void Unsubscribe();
  void WritePrices();
  void AskToBuy(int price);
  void ConfirmPurchase(int price);
  void OpenComparison();

  Ref<IDisplayable> shopSlot;
  float _discountPct = 0;
  bool soldOut = false;
  std::vector<Ref<Button>> allSlotButtons;
  Ref<ShopUI> shop;
  Ref<ConfirmUI> confirm;
  Ref<CompareWeaponUI> compare;
  bool subscribed = false;

  DESIGNER_FIELDS(ShopSlotUI, iconField, nameField, descriptionField, subIconField, priceField,
                  discountPanel, discountedPriceField, discountAmount, onPurchaseFeedback,
                  _compareButton)
};

}  // namespace keepward
