#pragma once

#include <utility>
#include <vector>

#include "engine/math/OrderedMap.h"
#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class CollectionsUI;

/// Walks the collection book: its listed buttons by the base rules, and its entries as a grid of
/// six columns, row by row, without wrapping. A move right from a listed button leads into the
/// first column, and left from the first column back to the nearest listed button. The first
/// entry is selected first, and every change of category starts again.
class CollectionUINavigation final : public MenuUINavigation {
 public:
  static constexpr int _cols = 6;
  using Cell = std::pair<int, int>;

  void RegisterExtraButtonsHierarchy() override;
  void BuildNavigationGraph() override;
  Ref<SceneObject> GetFirstActiveInteractable() const override;

  const OrderedMap<Cell, Ref<SceneObject>>& Grid() const { return _selectablesGrid; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleCollectionTabChanged() { ActivateMenuUINavigation(true); }
  /// The nearest of the candidates that exist, the earlier one on a tie.
  static Ref<SceneObject> Nearest(const SceneObject& element,
                                  const std::vector<Ref<SceneObject>>& candidates);

  Ref<CollectionsUI> collections;
  OrderedMap<Cell, Ref<SceneObject>> _selectablesGrid;
  std::vector<Ref<SceneObject>> _firstColumnElements;
};

}  // namespace keepward
