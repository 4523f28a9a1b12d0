#pragma once

#include <string>
#include <vector>

#include "core/contracts/ISaveable.h"
#include "core/contracts/ItemShop.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/ui/widgets/Button.h"
#include "input/IModalPanel.h"

namespace keepward {

/// The merchant's four tabs.
BOOST_DEFINE_ENUM_CLASS(ShopItemsType, Weapons, Traits, Skills, Relics)

/// One entry of a saved stock: the item's id and whether it was bought.
struct SerializableItemShop {
  std::string itemId;
  bool purchased = false;

  SAVED_FIELDS(SerializableItemShop, itemId, purchased)
};

class UISwitcher;

/// The merchant's shop between two maps: weapons, traits, skill upgrades and relics for Gold,
/// stocked once per transition from the map just won, some of them at a discount. It shows one tab
/// at a time as a row of item cards, moves what was bought to the end of its tab, and keeps the
/// stock (but not the discounts) in the run's save. A trigger of the transition screen opens it;
/// it never changes the pace of the game itself.
class ShopUI : public Component, public IModalPanel, public ISaveable {
 public:
  static inline Ref<ShopUI> Instance;

  /// Restocks every tab for that map of the act, the one just won.
  virtual void InitialiseShopUI(int act, int mapN);
  void OpenUI();
  void CloseUI();
  bool IsOpen() const;
  /// Shows that tab, on the page of goods if another page such as the forge was shown.
  void SelectFilter(ShopItemsType type);
  /// The page of goods is shown rather than another page of the panel.
  bool IsShowingGoods() const;
  /// Draws the shown tab again, with the counts of the last restock.
  void RerollCurrentTab();
  /// Moves the entry of that item to the end of its tab, bought.
  void PurchaseItem(const Ref<IDisplayable>& item);

  /// A copy; an empty list for a value outside the four tabs.
  std::vector<ItemShop> GetItemsList(ShopItemsType type) const;
  ShopItemsType GetCurrentShopItemsType() const { return currentShopItemsType; }

  /// Reads the counts and level weights of the map's row.
  void TrackMapData(int act, int mapN);
  void UpdateAllOnSaleItems();
  void UpdateOnSaleWeapons();
  void UpdateOnSaleTraits();
  void UpdateOnSaleSkills();
  void UpdateOnSaleRelics();
  void AssignDiscounts(ShopItemsType type);
  /// Lays out a fresh card for each entry of the shown tab.
  void UpdateCurrentItemsDisplayPanel();

  void SaveState() override;
  void LoadStateAwake() override {}
  /// Also called by the run when it restores a save made between two maps.
  void LoadStateStart() override;

  Event<> OnOpenShopUI;
  Event<> OnCloseShopUI;
  /// A tab was shown, also by a restock or a restore, or the panel turned to another page.
  Event<> OnShopTabChanged;
  /// The stock was drawn or rerolled.
  Event<> OnSaleItemsUpdated;

  Event<>& OpenedEvent() override { return OnOpenShopUI; }
  Event<>& ClosedEvent() override { return OnCloseShopUI; }

  Ref<SceneObject> _panel;
  Ref<SceneObject> shopBoxRoot;
  Template shopSlotTemplate;
  Ref<Button> finishShopButton;
  /// Optional: shown over the empty table of a tab that has nothing to sell.
  Ref<SceneObject> emptyTabNotice;

  std::vector<ItemShop> onSaleWeapons;
  std::vector<ItemShop> onSaleTraits;
  std::vector<ItemShop> onSaleSkills;
  std::vector<ItemShop> onSaleRelics;
  int NOnSaleWeapons = 0;
  int NOnSaleTraits = 0;
  int NOnSaleSkills = 0;
  int NOnSaleRelics = 0;
  float ProbLvl1 = 1;
  float ProbLvl2 = 0;
  float ProbLvl3 = 0;
  float ProbLvl4 = 0;
  ShopItemsType currentShopItemsType = ShopItemsType::Weapons;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::vector<ItemShop>* ListOf(ShopItemsType type);
  void UpdateOnSale(ShopItemsType type);
  void LoadList(ShopItemsType type);

  /// The panel's pages: the goods by default, and the forge.
  Ref<UISwitcher> pages;

  DESIGNER_FIELDS(ShopUI, _panel, shopBoxRoot, shopSlotTemplate, finishShopButton, emptyTabNotice)
};

}  // namespace keepward
