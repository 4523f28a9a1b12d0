/*
 * Fills the grid of the collection book and keeps its tabs in step. At start each shown category
 * is read from its catalogue, ordered and counted once. `SelectFilter` then clears the grid and
 * builds it again from the stored list, asking each item afresh whether it is met or locked,
 * writes the count line and raises `OnCollectionTabChanged`. Tab keys, tab buttons, mastery
 * changes and language changes all end in that one method. The tab buttons read the current
 * category when the event arrives, so it has to be set before the event is raised.
 */
#include "menus/collection/CollectionsUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/TraitRarity.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/data/WeaponSO.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "menus/tooltips/TooltipFiller.h"
#include "run/scores/MasteryManager.h"

namespace keepward {
namespace {

constexpr float kLegendaryGlow = 1.6f;
constexpr Color kMet{1, 1, 1, 1};
constexpr Color kNotMet{0.3f, 0.3f, 0.3f, 0.7f};

// Empty entries of a catalogue list are dropped here, so the code that sorts, counts and draws the
// items can use them without a null check.
template <class T>
std::vector<Ref<IDisplayable>> AsDisplayables(const std::vector<Ref<T>>& list) {
  std::vector<Ref<IDisplayable>> items;
  items.reserve(list.size());
  for (const Ref<T>& each : list) {
    if (each) items.emplace_back(each);
  }
  return items;
}

/// Met items before the others, each group in the order it had.
void EncounteredFirst(std::vector<Ref<IDisplayable>>& items) {
  std::stable_partition(items.begin(), items.end(),
                        [](const Ref<IDisplayable>& item) { return item->HasBeenEncountered(); });
}

// A null item gives null, so callers test only the result. The name may be a path, as in
// "Locked/UnlockLvlTxt".
Ref<SceneObject> ChildOf(const Ref<SceneObject>& item, std::string_view name) {
  return item ? item->Find(name) : nullptr;
}

Ref<Image> ImageOf(const Ref<SceneObject>& item, std::string_view name) {
  const Ref<SceneObject> child = ChildOf(item, name);
  return child ? child->GetComponent<Image>() : nullptr;
}

void SetShown(const Ref<SceneObject>& item, std::string_view name, bool shown) {
  if (const Ref<SceneObject> child = ChildOf(item, name)) child->SetActive(shown);
}

}  // namespace

// Weapons keep the sorted order of their catalogue, met or not, while traits, skill upgrades and
// enemies move the met ones to the front. Skills and relics have sort keys of their own.
std::vector<Ref<IDisplayable>> CollectionsUI::GetCollection(CollectionablesType type) {
  ContentLibrary& content = Content();
  std::vector<Ref<IDisplayable>> items;
  switch (type) {
    case CollectionablesType::Weapons:
      return AsDisplayables(content.Catalogue<WeaponListSO>()->GetWeaponListSorted());
    case CollectionablesType::Traits:
      items = AsDisplayables(content.Catalogue<TraitsListSO>()->GetTraitList());
      EncounteredFirst(items);
      return items;
    case CollectionablesType::TraitRarities:
      return AsDisplayables(content.Catalogue<TraitsListSO>()->GetTraitRarityList());
    case CollectionablesType::Skills:
      items = AsDisplayables(content.Catalogue<SkillsListSO>()->GetHeroSkills());
      // By id; two skills of one id, met first.
      std::ranges::stable_sort(items, {}, [](const Ref<IDisplayable>& item) {
        // False sorts before true, hence the negation: of two skills with id 7, the met one has
        // the key (7, false) and comes before the unmet one with (7, true).
        return std::pair{item->GetId(), !item->HasBeenEncountered()};
      });
      return items;
    case CollectionablesType::SkillUpgrades:
      items =
          AsDisplayables(content.Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesListSorted());
      EncounteredFirst(items);
      return items;
    case CollectionablesType::Relics: {
      std::vector<Ref<RelicSO>> relics;
      for (const Ref<RelicSO>& relic : content.Catalogue<RelicsListSO>()->relicsList) {
        if (relic) relics.push_back(relic);
      }
      std::ranges::stable_sort(relics, {}, [](const Ref<RelicSO>& relic) {
        // Unlocked relics come first, among them the met ones, and only then does the level count.
        // An unlocked, met relic of level 5 has the key (false, false, 5) and stands before an
        // unlocked, unmet one of level 2 with (false, true, 2). The sort works on `RelicSO`,
        // because the unlock level is read from that type.
        return std::tuple{relic->IsLockedContent(), !relic->HasBeenEncountered(),
                          relic->UnlockLevel()};
      });
      return AsDisplayables(relics);
    }
    case CollectionablesType::Enemies:
      items = AsDisplayables(content.Catalogue<EnemyTypeListSO>()->enemySOlist);
      EncounteredFirst(items);
      return items;
  }
  return items;
}

CollectionablesType CollectionsUI::CycleFrom(CollectionablesType current, bool forward) {
  const int count = static_cast<int>(kShownTypes.size());
  const auto found = std::ranges::find(kShownTypes, current);
  const int position = found == kShownTypes.end() ? -1 : int(found - kShownTypes.begin());
  // The count is added before stepping back because the remainder of a negative number is negative
  // in C++. With six categories, back from the first is (0 + 6 - 1) % 6 = 5, the last, and forward
  // from the last is (5 + 1) % 6 = 0.
  const int next = forward ? (position + 1) % count : (position + count - 1) % count;
  return kShownTypes[static_cast<std::size_t>(next)];
}

// `SetUpItem` also takes the outline colour from this rarity, so a kind answered with
// `Rarity::None`, such as a trait or an enemy, is drawn without an outline. Only weapons bring a
// level of their own.
std::pair<int, Rarity> CollectionsUI::TooltipLevelAndRarity(const Ref<IDisplayable>& item) {
  if (const auto weapon = item.As<WeaponSO>()) return {weapon->level, weapon->GetRarity()};
  if (item.As<TraitSO>()) return {0, Rarity::None};
  if (const auto relic = item.As<RelicSO>()) return {1, relic->GetRarity()};
  if (const auto offer = item.As<TraitRarity>()) return {1, offer->GetRarity()};
  return {1, Rarity::None};
}

void CollectionsUI::Start() {
  if (const Ref<MasteryManager> mastery = MasteryManager::Instance) {
    mastery->OnMasteryLevelChanged.Subscribe(this, &CollectionsUI::HandleMasteryChanged);
    // Remembered for `OnDestroy`, which unsubscribes only from what was really subscribed to; the
    // manager may have been absent here and present later.
    subscribedToMastery = true;
  }
  // The lists and counts must exist before the first `SelectFilter`, which would otherwise draw an
  // empty grid and "0 / 0".
  for (const CollectionablesType type : kShownTypes) PrepareCollection(type);
  SelectFilter(currentCollectionType);
  // The count line and the unlock texts are written in the language of the moment.
  LocalizationTables::OnLocaleChanged().Subscribe(this,
                                                  [this] { SelectFilter(currentCollectionType); });
  if (const Ref<GameInput> input = GameInput::Instance) {
    input->OnUINextTabAction.Subscribe(this, &CollectionsUI::HandleNextTab);
    input->OnUIPrevTabAction.Subscribe(this, &CollectionsUI::HandlePreviousTab);
    subscribedToInput = true;
  }
}

void CollectionsUI::OnDestroy() {
  if (subscribedToMastery && MasteryManager::Instance) {
    MasteryManager::Instance->OnMasteryLevelChanged.Unsubscribe(this);
  }
  if (subscribedToInput && GameInput::Instance) {
    GameInput::Instance->OnUINextTabAction.Unsubscribe(this);
    GameInput::Instance->OnUIPrevTabAction.Unsubscribe(this);
  }
}

void CollectionsUI::PrepareCollection(CollectionablesType type) {
  std::vector<Ref<IDisplayable>> items = GetCollection(type);
  const int found = static_cast<int>(std::ranges::count_if(
      items, [](const Ref<IDisplayable>& item) { return item->HasBeenEncountered(); }));
  // The size is read here, before the list is moved away at the end of the method.
  _foundCollectionables[type] = {found, static_cast<int>(items.size())};
  _collectionablesNameLocalized[type] =
      LocalizedString{"UIElements", fmt::format("Collection.{}Found", EnumName(type))};
  // The order is fixed from now on too: an item met later loses its veil at the next redraw but
  // keeps its place in the grid.
  _allCollectionables[type] = std::move(items);
}

const std::vector<Ref<IDisplayable>>& CollectionsUI::Items(CollectionablesType type) const {
  // The method returns a reference, so the empty list has to outlive the call.
  static const std::vector<Ref<IDisplayable>> kNone;
  const auto found = _allCollectionables.find(type);
  return found == _allCollectionables.end() ? kNone : found->second;
}

// Choosing the category already shown is not skipped: the mastery and language handlers pass the
// current one just to have everything drawn again.
void CollectionsUI::SelectFilter(CollectionablesType collectionType) {
  currentCollectionType = collectionType;
  if (contentTransform) {
    Helpers::DeleteChildren(contentTransform);
    if (collectionItemPrefab) {
      for (const Ref<IDisplayable>& item : Items(collectionType)) {
        SetUpItem(Instantiate(collectionItemPrefab, contentTransform), item);
      }
    }
  }
  WriteCount();
  OnCollectionTabChanged.Raise();
}

// The steps build on each other: the sprite set first may be replaced at the end for a skill
// upgrade, and the rarity found midway decides the outline and the border. Parts that the prefab
// lacks are passed over.
void CollectionsUI::SetUpItem(const Ref<SceneObject>& item,
                              const Ref<IDisplayable>& displayable) const {
  if (!item || !displayable) return;
  const Ref<Image> image = ImageOf(item, "Image");
  if (image) image->SetSprite(displayable->GetImage());

  const Ref<RelicSO> relic = displayable.As<RelicSO>();
  const bool locked = displayable->IsLockedContent();
  SetShown(item, "Locked", locked);
  if (locked) {
    const Ref<SceneObject> unlockText = ChildOf(item, "Locked/UnlockLvlTxt");
    if (unlockText) {
      unlockText->SetActive(true);
      const Ref<Text> text = unlockText->GetComponent<Text>();
      // Only a relic has an unlock level to write; another locked item shows the text as the
      // prefab has it.
      if (text && relic) {
        text->SetText(_unlocksAtLocalized.Get({{"level", std::to_string(relic->UnlockLevel())}}));
      }
    }
  }

  const auto [level, rarity] = TooltipLevelAndRarity(displayable);
  const Ref<ITooltipDisplayable> tooltipItem = displayable.As<ITooltipDisplayable>();
  if (const auto filler = item->GetComponent<TooltipFiller>(); filler && tooltipItem) {
    filler->SetDisplayable(tooltipItem, level, rarity, true);
  }
  if (const auto keywords = item->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include);
      keywords && tooltipItem) {
    keywords->SetDisplayable(tooltipItem, 0, true);
  }

  if (image) {
    if (rarity != Rarity::None) {
      // The picture's own values over the shared outline.
      image->properties.Set(MaterialColor::Outline, UtilsClass::GetRarityColor(rarity));
      image->properties.Set(MaterialFloat::ShineGlow,
                            rarity == Rarity::Legendary ? kLegendaryGlow : 0);
    } else {
      // Without a rarity the picture gives up the outline material and its own values, so nothing
      // of the prefab's outline stays on it.
      image->material = nullptr;
      image->properties = MaterialProperties{};
    }
  }
  // The coloured border is for trait rarities alone; other items keep the border as the prefab has
  // it.
  if (displayable.As<TraitRarity>() && rarity != Rarity::None) {
    if (const Ref<Image> border = ImageOf(item, "ImageBorder")) {
      border->GetObject()->SetActive(true);
      border->SetColor(UtilsClass::GetRarityColor(rarity));
    }
  }

  const bool met = displayable->HasBeenEncountered();
  if (image) image->SetColor(met ? kMet : kNotMet);
  SetShown(item, "BlurNotFound", !met);

  // A relic that upgrades a skill shows the skill as its main picture and its own image as the
  // small icon. If the skill is not found, the relic's image set at the top stays as the main
  // picture.
  if (relic && relic->IsSkillUpgrade()) {
    if (const Ref<Image> icon = ImageOf(item, "Icon")) {
      icon->GetObject()->SetActive(true);
      icon->SetSprite(relic->GetImage());
    }
    const Ref<SkillSO> skill =
        Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(relic->GetRequiredSkill());
    if (image && skill) image->SetSprite(skill->GetImage());
  }
}

void CollectionsUI::WriteCount() const {
  if (!collectionablesNumberText) return;
  const auto [found, total] = Counts(currentCollectionType);
  const LocalizedString label = _collectionablesNameLocalized.value_or(currentCollectionType, {});
  collectionablesNumberText->SetText(fmt::format("{} / {} {}", found, total, label.Get()));
}

void CollectionsUI::CloseUI() { GetObject()->SetActive(false); }

void CollectionsUI::HandleNextTab() {
  // The subscription lasts while the book is hidden, so without this test the tab keys would
  // switch categories behind a closed book.
  if (GetObject()->IsActiveInHierarchy()) SelectFilter(CycleFrom(currentCollectionType, true));
}

void CollectionsUI::HandlePreviousTab() {
  if (GetObject()->IsActiveInHierarchy()) SelectFilter(CycleFrom(currentCollectionType, false));
}

void FilterButtonUI::Awake() {
  button = GetComponent<Button>();
  if (button) button->OnClick.Subscribe(this, &FilterButtonUI::SelectFilter);
  // The book may be closed when the tab wakes, so inactive objects are searched too.
  collectionsUI = FindOfType<CollectionsUI>(Inactive::Include);
  if (collectionsUI) {
    collectionsUI->OnCollectionTabChanged.Subscribe(this,
                                                    &FilterButtonUI::HandleCollectionTabChanged);
  }
}

void FilterButtonUI::OnDestroy() {
  if (collectionsUI) collectionsUI->OnCollectionTabChanged.Unsubscribe(this);
}

void FilterButtonUI::SelectFilter() {
  if (collectionsUI) collectionsUI->SelectFilter(itemsType);
}

void FilterButtonUI::HandleCollectionTabChanged() {
  if (button && collectionsUI) {
    // Runs for every tab at each change, which frees the tab left behind as well as blocking the
    // new one.
    button->SetInteractable(itemsType != collectionsUI->GetCurrentCollectionableType());
  }
}

}  // namespace keepward
