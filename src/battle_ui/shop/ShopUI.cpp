/*
 * Draws the merchant's stock into one list per tab, lays out the current tab as cards and carries
 * the lists through purchases and saves. A restock runs from the map's counts and level weights
 * through the draws and discounts to SelectFilter, which sets the tab, tells the listeners and
 * rebuilds the cards. The draws read the counts that TrackMapData stored, so it has to run first.
 * Restoring a save takes the same path but fills the lists from stored ids instead of drawing.
 */
#include "battle_ui/shop/ShopUI.h"

#include <algorithm>

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/shop/ShopDiscountManager.h"
#include "battle_ui/shop/ShopRerollButton.h"
#include "battle_ui/shop/ShopSlotUI.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/content/ContentLibrary.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/widgets/Button.h"
#include "menus/switchers/UISwitcher.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/data/MapSO.h"

namespace keepward {
namespace {

constexpr const char* kIsShopOpenKey = "IsShopOpen";
constexpr float kRelicsAidMultiplier = 0.1f;

// SaveState writes and LoadList reads under these keys, so changing one cuts existing saves off
// from that tab's stock.
const char* SaveKey(ShopItemsType type) {
  switch (type) {
    case ShopItemsType::Weapons:
      return "onSaleWeapons";
    case ShopItemsType::Traits:
      return "onSaleTraits";
    case ShopItemsType::Skills:
      return "onSaleSkills";
    case ShopItemsType::Relics:
      return "onSaleRelics";
  }
  return "";
}

// PurchaseItem, SaveState and LoadStateStart walk this array and dereference ListOf without a
// test, so each value here needs a list there.
constexpr ShopItemsType kTabs[] = {ShopItemsType::Weapons, ShopItemsType::Traits,
                                   ShopItemsType::Skills, ShopItemsType::Relics};

// Null when no object is tagged Player or it lacks the component. The callers differ on that:
// traits are then all offered, skill upgrades and relics not at all.
template <class T>
Ref<T> HeroPart() {
  const Ref<SceneObject> hero = FindWithTag("Player");
  return hero ? hero->GetComponent<T>() : nullptr;
}

/// Each item once, in the order drawn, none of them bought or discounted yet.
std::vector<ItemShop> Stock(const std::vector<Ref<IDisplayable>>& drawn) {
  std::vector<ItemShop> stock;
  stock.reserve(drawn.size());
  for (const Ref<IDisplayable>& item : drawn) stock.push_back({item, false, 0});
  return stock;
}

}  // namespace

void ShopUI::Awake() {
  Instance = this;
  // Pages can be inactive at this point, hence the search through inactive objects as well.
  if (_panel) pages = _panel->GetComponentInChildren<UISwitcher>(Inactive::Include);
}

void ShopUI::Start() {
  if (finishShopButton) finishShopButton->OnClick.Subscribe(this, [this] { CloseUI(); });
  // The tab buttons follow the pages too: on the forge's page every tab of goods may be pressed.
  if (pages) pages->OnSwitchTab.Subscribe(this, [this] { OnShopTabChanged.Raise(); });
  // Hidden directly rather than through CloseUI, so no OnCloseShopUI goes out at startup.
  if (_panel) _panel->SetActive(false);
}

void ShopUI::Update() {
  // A shortcut for the editor: the 6 key restocks for the run's current map and opens the shop.
  // Without a run it opens with whatever stock is there.
  if (!World::IsEditor() || !World::Get<Devices>().WasKeyPressed(Key::Digit6)) return;
  if (const auto run = RunManager::Instance) InitialiseShopUI(run->Act, run->MapN);
  OpenUI();
}

// Stocking

void ShopUI::InitialiseShopUI(int act, int mapN) {
  // The order matters: the draws use the counts read here, and SelectFilter builds its cards from
  // the lists that the draws fill.
  TrackMapData(act, mapN);
  UpdateAllOnSaleItems();
  SelectFilter(ShopItemsType::Weapons);
  if (pages) pages->SwitchToDefault();
}

void ShopUI::TrackMapData(int act, int mapN) {
  // A map number below 1 or a map that is not found leaves the previous counts and weights in
  // force.
  if (mapN <= 0) return;
  const auto map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  if (!map) {
    CustomDebug::Log("The shop finds no map {} of act {}", mapN, act);
    return;
  }
  const MapsDB& row = map->GetMapsDB();
  const auto stats = GlobalSpecialStatsManager::Instance;
  // The cast drops the fraction, so a stat of 1.9 adds one option: a row with 3 weapons then gives
  // 4. The same extra goes to all four tabs.
  const int extra =
      stats ? static_cast<int>(stats->GetSpecialStatValue(SpecialStat::ExtraShopOptions)) : 0;
  NOnSaleWeapons = row.NOnSaleWeapons + extra;
  NOnSaleTraits = row.NOnSaleTraits + extra;
  NOnSaleSkills = row.NOnSaleSkills + extra;
  NOnSaleRelics = row.NOnSaleRelics + extra;
  ProbLvl2 = row.ProbLvl2;
  ProbLvl3 = row.ProbLvl3;
  ProbLvl4 = row.ProbLvl4;
  // Level 1 takes what the other levels leave, so it is computed last. With 0.3, 0.2 and 0.1 it
  // gets 0.4; if the others add up to 1.2, the clamp turns -0.2 into 0.
  ProbLvl1 = std::clamp(1 - ProbLvl2 - ProbLvl3 - ProbLvl4, 0.0f, 1.0f);
}

void ShopUI::UpdateAllOnSaleItems() {
  UpdateOnSaleWeapons();
  UpdateOnSaleTraits();
  UpdateOnSaleSkills();
  UpdateOnSaleRelics();
  // Raised once after all four draws, so a listener never sees a half-restocked shop.
  OnSaleItemsUpdated.Raise();
}

void ShopUI::UpdateOnSale(ShopItemsType type) {
  switch (type) {
    case ShopItemsType::Weapons:
      UpdateOnSaleWeapons();
      break;
    case ShopItemsType::Traits:
      UpdateOnSaleTraits();
      break;
    case ShopItemsType::Skills:
      UpdateOnSaleSkills();
      break;
    case ShopItemsType::Relics:
      UpdateOnSaleRelics();
      break;
  }
}

void ShopUI::UpdateOnSaleWeapons() {
  auto [candidates, weights] = Content().Catalogue<WeaponListSO>()->GetWeaponOptionWeights(
      ProbLvl1, ProbLvl2, ProbLvl3, ProbLvl4);
  NOnSaleWeapons = std::min(NOnSaleWeapons, static_cast<int>(candidates.size()));
  // A level that the map does not sell weighs nothing, and the roulette could still land on it.
  for (size_t i = candidates.size(); i-- > 0;) {
    // Going from the end down, an erase shifts just the entries already checked. Weights {1, 0, 0,
    // 2} lose index 2, then index 1, and leave {1, 2}. Both vectors must drop the same index,
    // since candidate i is paired with weight i.
    if (weights[i] > 0) continue;
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
  }
  onSaleWeapons =
      UtilsClass::DrawObjectsWithoutReplacementWithWeights(candidates, weights, NOnSaleWeapons);
  // The draw has replaced the whole list, so discounts can be set only now; assigned earlier they
  // would be lost with the old entries.
  AssignDiscounts(ShopItemsType::Weapons);
}

void ShopUI::UpdateOnSaleTraits() {
  const auto& catalogue = Content().Catalogue<TraitsListSO>()->GetTraitList();
  const auto traits = HeroPart<TraitsCollection>();
  std::vector<Ref<IDisplayable>> candidates;
  for (const Ref<TraitSO>& trait : catalogue) {
    // Without a TraitsCollection there is nothing to check against, and each trait that is not
    // null becomes a candidate.
    if (trait && (!traits || traits->CanAddToCollection(*trait))) candidates.push_back(trait);
  }
  NOnSaleTraits = std::min(NOnSaleTraits, static_cast<int>(catalogue.size()));
  // Equal weights of 1 give each remaining candidate the same chance.
  onSaleTraits = Stock(UtilsClass::DrawObjectsWithoutReplacementWithWeights(
      candidates, std::vector<float>(candidates.size(), 1), NOnSaleTraits));
  AssignDiscounts(ShopItemsType::Traits);
}

void ShopUI::UpdateOnSaleSkills() {
  const auto relics = HeroPart<RelicsCollection>();
  std::vector<Ref<IDisplayable>> candidates;
  for (const Ref<RelicSO>& upgrade :
       Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList()) {
    if (relics && relics->CanAddToCollection(upgrade)) candidates.push_back(upgrade);
  }
  // The cap is written back to the field, so it also limits later rerolls: with 4 from the map and
  // 2 candidates, the count stays at 2 until TrackMapData reads the row again.
  NOnSaleSkills = std::min(NOnSaleSkills, static_cast<int>(candidates.size()));
  onSaleSkills = Stock(UtilsClass::DrawObjectsWithoutReplacementWithWeights(
      candidates, std::vector<float>(candidates.size(), 1), NOnSaleSkills));
  AssignDiscounts(ShopItemsType::Skills);
}

void ShopUI::UpdateOnSaleRelics() {
  const auto relics = HeroPart<RelicsCollection>();
  std::vector<Ref<IDisplayable>> rewards;
  if (const auto mapRewards = MapRewardsManager::Instance) {
    // Both reward lists are joined, so that the loop below can keep the map's rewards out of the
    // shop's stock.
    rewards = mapRewards->GetMapRewards();
    rewards.insert(rewards.end(), mapRewards->GetMapRewards2().begin(),
                   mapRewards->GetMapRewards2().end());
  }
  std::vector<Ref<IDisplayable>> candidates;
  for (const Ref<RelicSO>& relic : Content().Catalogue<RelicsListSO>()->relicsList) {
    // Converted first, because the rewards are held as IDisplayable references and the search
    // compares like with like.
    const Ref<IDisplayable> item = relic;
    if (std::ranges::find(rewards, item) != rewards.end()) continue;
    if (relics && relics->CanAddToCollection(relic)) candidates.push_back(item);
  }
  NOnSaleRelics = std::min(NOnSaleRelics, static_cast<int>(candidates.size()));
  onSaleRelics = Stock(UtilsClass::DrawDropTypesWeights(candidates, NOnSaleRelics, DropType::Relic,
                                                        kRelicsAidMultiplier, false));
  AssignDiscounts(ShopItemsType::Relics);
}

void ShopUI::AssignDiscounts(ShopItemsType type) {
  const auto discounts = ShopDiscountManager::Instance;
  std::vector<ItemShop>* list = ListOf(type);
  if (!list) return;
  // Each entry asks for its own discount, so items of one tab can differ; without a manager they
  // all sell at full price.
  for (ItemShop& entry : *list)
    entry.discountedPct = discounts ? discounts->AssignDiscountItem() : 0;
}

void ShopUI::RerollCurrentTab() {
  // The new draw replaces the tab's whole list, bought entries included, while the other tabs keep
  // theirs. The event comes last, when the new cards have been laid out.
  UpdateOnSale(currentShopItemsType);
  UpdateCurrentItemsDisplayPanel();
  OnSaleItemsUpdated.Raise();
}

// Showing

void ShopUI::SelectFilter(ShopItemsType type) {
  // IsShowingGoods is true when pages is null, so pages can be used here without a test of its
  // own.
  if (!IsShowingGoods()) pages->SwitchToDefault();
  // Set before the event, because the tab buttons read it in their handlers to decide which of
  // them to lock.
  currentShopItemsType = type;
  OnShopTabChanged.Raise();
  UpdateCurrentItemsDisplayPanel();
}

void ShopUI::UpdateCurrentItemsDisplayPanel() {
  // Works on a copy, so a change to the stock while cards are being set up cannot invalidate the
  // loop.
  const std::vector<ItemShop> entries = GetItemsList(currentShopItemsType);
  // Comes before the test of shopBoxRoot, so the notice is right even with no place for cards.
  if (emptyTabNotice) emptyTabNotice->SetActive(entries.empty());
  if (!shopBoxRoot) return;
  for (const Ref<SceneObject>& card : shopBoxRoot->Children()) Destroy(card);
  if (!shopSlotTemplate) return;
  for (const ItemShop& entry : entries) {
    const Ref<SceneObject> card = Instantiate(shopSlotTemplate, shopBoxRoot);
    if (const auto slot = card->GetComponent<ShopSlotUI>()) {
      slot->Setup(entry.item, entry.purchased, entry.discountedPct);
    }
  }
}

bool ShopUI::IsShowingGoods() const {
  // A panel without pages, or without a default page, counts as showing goods, so the tabs work
  // there too.
  return !pages || !pages->defaultDisplay || pages->defaultDisplay->IsActiveSelf();
}

bool ShopUI::IsOpen() const { return _panel && _panel->IsActiveSelf(); }

void ShopUI::OpenUI() {
  // An open shop is left alone, so OnOpenShopUI is raised once per opening.
  if (!_panel || IsOpen()) return;
  _panel->SetActive(true);
  // A change of Gold by nothing makes every price and button look at the wallet again.
  if (const auto wallet = CurrenciesManager::Instance) wallet->AddCurrency(Currency::Gold, 0);
  OnOpenShopUI.Raise();
}

void ShopUI::CloseUI() {
  if (_panel) _panel->SetActive(false);
  // Set before the event so that its listeners already run at normal speed. There is no test for
  // an open panel: each call raises OnCloseShopUI.
  Time::SetScale(1);
  OnCloseShopUI.Raise();
  // Whatever the panel counter made of the close, the walk between maps goes on at speed 1.
  Time::SetScale(1);
}

// Buying

std::vector<ItemShop>* ShopUI::ListOf(ShopItemsType type) {
  // The pointer leads to the member list itself, so callers change the real stock; GetItemsList
  // gives a copy for reading.
  switch (type) {
    case ShopItemsType::Weapons:
      return &onSaleWeapons;
    case ShopItemsType::Traits:
      return &onSaleTraits;
    case ShopItemsType::Skills:
      return &onSaleSkills;
    case ShopItemsType::Relics:
      return &onSaleRelics;
  }
  return nullptr;
}

std::vector<ItemShop> ShopUI::GetItemsList(ShopItemsType type) const {
  switch (type) {
    case ShopItemsType::Weapons:
      return onSaleWeapons;
    case ShopItemsType::Traits:
      return onSaleTraits;
    case ShopItemsType::Skills:
      return onSaleSkills;
    case ShopItemsType::Relics:
      return onSaleRelics;
  }
  return {};
}

void ShopUI::PurchaseItem(const Ref<IDisplayable>& item) {
  // The search goes on through the other tabs after a match, and an item found in none of them
  // changes nothing. The cards on screen stay as they are until the next
  // UpdateCurrentItemsDisplayPanel.
  for (const ShopItemsType type : kTabs) {
    std::vector<ItemShop>& list = *ListOf(type);
    const auto found =
        std::ranges::find_if(list, [&](const ItemShop& entry) { return entry.item == item; });
    if (found == list.end()) continue;
    // Copied before the erase, which invalidates the iterator. Buying A from [A, B, C] gives [B,
    // C, A], and buying B next gives [C, A, B], so bought items end up in the order of purchase.
    ItemShop bought = *found;
    bought.purchased = true;
    list.erase(found);
    list.push_back(bought);
  }
}

// Saving

void ShopUI::SaveState() {
  SaveStore::Save(kIsShopOpenKey, IsOpen());
  for (const ShopItemsType type : kTabs) {
    std::vector<SerializableItemShop> records;
    for (const ItemShop& entry : *ListOf(type)) {
      // Records keep the order of the list, so bought items are still at the end after a load.
      // Entries without an item have no id to store and are left out.
      if (entry.item) records.push_back({entry.item->GetId(), entry.purchased});
    }
    SaveStore::Save(SaveKey(type), records);
  }
}

void ShopUI::LoadStateStart() {
  // The stock belongs to the map before the run's current one: on map 5 the counts come from map
  // 4. On map 1 this passes 0, and the counts stay as they were. Nothing is drawn here; the counts
  // serve later rerolls.
  if (const auto run = RunManager::Instance) TrackMapData(run->Act, run->MapN - 1);
  for (const ShopItemsType type : kTabs) LoadList(type);
  // The reroll button sits in the hidden panel, where the save manager's restore does not reach.
  if (_panel) {
    if (const auto reroll = _panel->GetComponentInChildren<ShopRerollButton>(Inactive::Include)) {
      reroll->LoadStateStart();
    }
  }
  // Follows the loading of the lists, since the cards are built from them, and precedes OpenUI, so
  // the panel opens with its cards in place.
  SelectFilter(ShopItemsType::Weapons);
  if (SaveStore::Load(kIsShopOpenKey, false)) OpenUI();
}

void ShopUI::LoadList(ShopItemsType type) {
  std::vector<ItemShop>& list = *ListOf(type);
  // A restore can run more than once, and without this the entries would pile up.
  list.clear();
  for (const SerializableItemShop& record :
       SaveStore::Load<std::vector<SerializableItemShop>>(SaveKey(type))) {
    Ref<IDisplayable> item;
    // Each tab looks its ids up in its own catalogue, so the type decides where a record is
    // searched.
    switch (type) {
      case ShopItemsType::Weapons:
        item = Content().Catalogue<WeaponListSO>()->GetWeaponById(record.itemId);
        break;
      case ShopItemsType::Traits:
        item = Content().Catalogue<TraitsListSO>()->GetTraitById(record.itemId);
        break;
      case ShopItemsType::Skills:
        item = Content().Catalogue<SkillUpgradesListSO>()->GetSkillUpgrade(record.itemId);
        break;
      case ShopItemsType::Relics:
        item = Content().Catalogue<RelicsListSO>()->GetRelicSOById(record.itemId);
        break;
    }
    // An item that the game no longer has cannot be shown or sold.
    if (!item) {
      CustomDebug::Log("The shop drops '{}', which it no longer sells", record.itemId);
      continue;
    }
    // The saved record holds no discount, so a restored item starts at 0.
    list.push_back({item, record.purchased, 0});
  }
}

}  // namespace keepward
