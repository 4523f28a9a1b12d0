#pragma once

#include <array>
#include <utility>
#include <vector>

#include "core/contracts/IDisplayable.h"
#include "core/types/CollectionablesType.h"
#include "core/types/Rarity.h"
#include "engine/content/LocalizedString.h"
#include "engine/content/Template.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class Button;
class Text;

/// The collection book: every weapon, trait, skill, skill upgrade, relic and enemy of the game on
/// a grid, one category at a time, with how many of them the player has met. Items never met are
/// darkened under a veil, items that mastery still locks show their lock, and each carries its
/// tooltip. The book is built once when it opens first; each change of category builds the grid
/// again, so that the marks and locks are read afresh, while the counts stay those of the start.
class CollectionsUI final : public Component {
 public:
  /// The categories that the book shows, in the order in which the tab keys cycle them.
  static constexpr std::array kShownTypes{
      CollectionablesType::Weapons, CollectionablesType::Traits,
      CollectionablesType::Skills,  CollectionablesType::SkillUpgrades,
      CollectionablesType::Relics,  CollectionablesType::Enemies};

  /// Shows a category: the grid, the count line, then `OnCollectionTabChanged`.
  void SelectFilter(CollectionablesType collectionType);
  CollectionablesType GetCurrentCollectionableType() const { return currentCollectionType; }
  /// Hides the book.
  void CloseUI();

  /// The items of a category in the order shown, and its (met, all) counts; empty before the book
  /// starts and for a category it does not show.
  const std::vector<Ref<IDisplayable>>& Items(CollectionablesType type) const;
  std::pair<int, int> Counts(CollectionablesType type) const {
    return _foundCollectionables.value_or(type, {0, 0});
  }

  /// A category's items from its catalogue, in the book's order.
  static std::vector<Ref<IDisplayable>> GetCollection(CollectionablesType type);
  /// The category after (or before) `current` in the cycle of the tab keys.
  static CollectionablesType CycleFrom(CollectionablesType current, bool forward);
  /// Where a tooltip shows an item: (level, rarity).
  static std::pair<int, Rarity> TooltipLevelAndRarity(const Ref<IDisplayable>& item);

  /// Raised once a newly chosen category and its counts are drawn.
  Event<> OnCollectionTabChanged;

  /// The grid that holds the items.
  Ref<SceneObject> contentTransform;
  /// One item: children "Image", "ImageBorder", "Icon", "BlurNotFound" and "Locked" with its
  /// "UnlockLvlTxt", a `TooltipFiller` and `TooltipTrigger` on it and a `MultiTooltipsFiller`.
  Template collectionItemPrefab;
  /// The first category shown.
  CollectionablesType currentCollectionType = CollectionablesType::Weapons;
  /// "3 / 20 weapons found".
  Ref<Text> collectionablesNumberText;

 private:
  void Start() override;
  void OnDestroy() override;

  void PrepareCollection(CollectionablesType type);
  void SetUpItem(const Ref<SceneObject>& item, const Ref<IDisplayable>& displayable) const;
  void WriteCount() const;
  void HandleMasteryChanged() { SelectFilter(currentCollectionType); }
  void HandleNextTab();
  void HandlePreviousTab();

  OrderedMap<CollectionablesType, std::vector<Ref<IDisplayable>>> _allCollectionables;
  OrderedMap<CollectionablesType, std::pair<int, int>> _foundCollectionables;
  OrderedMap<CollectionablesType, LocalizedString> _collectionablesNameLocalized;
  LocalizedString _unlocksAtLocalized{"UIElements", "UnlockLevel"};
  bool subscribedToMastery = false;
  bool subscribedToInput = false;

  DESIGNER_FIELDS(CollectionsUI, contentTransform, collectionItemPrefab, currentCollectionType,
                  collectionablesNumberText)
};

/// A tab of the collection book: shows its category when pressed, and cannot be pressed while
/// its category is shown.
class FilterButtonUI final : public Component {
 public:
  void SelectFilter();

  CollectionablesType itemsType = CollectionablesType::Weapons;

 private:
  void Awake() override;
  void OnDestroy() override;
  void HandleCollectionTabChanged();

  Ref<Button> button;
  Ref<CollectionsUI> collectionsUI;

  DESIGNER_FIELDS(FilterButtonUI, itemsType)
};

}  // namespace keepward
