/*
 * Sorts the controls that are not listed into a grid and joins that grid to the base menu's graph.
 * Registration fills the grid and its first column, and building the graph reads both, so
 * registration has to come first. The grid's own links are written before the crossings between
 * the two groups, which are chosen by distance on the screen.
 */
#include "input/navigation/CollectionUINavigation.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Find.h"
#include "engine/ui/widgets/Selectable.h"
#include "menus/collection/CollectionsUI.h"

namespace keepward {
namespace {

bool Contains(const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& element) {
  return std::ranges::find(list, element) != list.end();
}

}  // namespace

void CollectionUINavigation::Awake() {
  MenuUINavigation::Awake();
  collections = FindOfType<CollectionsUI>(Inactive::Include);
  if (collections) {
    collections->OnCollectionTabChanged.Subscribe(
        this, &CollectionUINavigation::HandleCollectionTabChanged);
  }
}

void CollectionUINavigation::OnDestroy() {
  if (collections) collections->OnCollectionTabChanged.Unsubscribe(this);
}

void CollectionUINavigation::RegisterExtraButtonsHierarchy() {
  // The entries stand on their own grid; the base graph covers only the listed elements.
  _allInteractables = _interactables;
  _firstExtra = nullptr;
  std::vector<Ref<SceneObject>> entries;
  for (const Ref<Selectable>& selectable : GetComponentsInChildren<Selectable>()) {
    const Ref<SceneObject> element = selectable->GetObject();
    // An object with two selectable components would otherwise take two cells. Hidden, disabled
    // and excluded entries are dropped before the cells are numbered, so they leave no gaps.
    if (Contains(_interactables, element) || Contains(entries, element) ||
        Contains(_excludeNavigation, element) || !element->IsActiveInHierarchy() ||
        !selectable->IsEnabled()) {
      continue;
    }
    entries.push_back(element);
    DeactivateAutoNavigation(selectable);
  }
  _selectablesGrid.clear();
  _firstColumnElements.clear();
  for (int k = 0; k < int(entries.size()); ++k) {
    // Entry 8 lands in row 1, column 2, and entries 0, 6 and 12 start the first three rows. The
    // order in which the components were found decides the place.
    const Cell cell{k / _cols, k % _cols};
    _selectablesGrid[cell] = entries[k];
    if (cell.second == 0) _firstColumnElements.push_back(entries[k]);
  }
}

void CollectionUINavigation::BuildNavigationGraph() {
  MenuUINavigation::BuildNavigationGraph();
  for (const auto& [cell, entry] : _selectablesGrid) {
    const auto [row, column] = cell;
    Neighbours neighbours;
    // A cell that does not exist adds no link, which is what stops the cursor at the edges. With
    // eight entries, the one in row 0, column 3 has nothing below it.
    const auto link = [&](Direction direction, Cell other) {
      if (const auto found = _selectablesGrid.find(other); found != _selectablesGrid.end()) {
        neighbours[direction] = found->second;
      }
    };
    link(Direction::Up, {row - 1, column});
    link(Direction::Down, {row + 1, column});
    link(Direction::Left, {row, column - 1});
    link(Direction::Right, {row, column + 1});
    // Replaces whatever links the base graph may hold for this entry.
    navigationGraph[entry] = neighbours;
  }
  for (const Ref<SceneObject>& element : _interactables) {
    if (!IsShown(element)) continue;
    if (const Ref<SceneObject> nearest = Nearest(*element, _firstColumnElements)) {
      // This overrides a link to the right between two listed buttons, but only if the grid has an
      // entry to lead to.
      navigationGraph[element][Direction::Right] = nearest;
    }
  }
  for (const Ref<SceneObject>& entry : _firstColumnElements) {
    if (!IsShown(entry)) continue;
    if (const Ref<SceneObject> nearest = Nearest(*entry, _interactables)) {
      // The grid gave this entry no left link, since column -1 does not exist, so nothing is lost
      // here.
      navigationGraph[entry][Direction::Left] = nearest;
    }
  }
}

Ref<SceneObject> CollectionUINavigation::Nearest(const SceneObject& element,
                                                 const std::vector<Ref<SceneObject>>& candidates) {
  Ref<SceneObject> nearest;
  float best = std::numeric_limits<float>::max();
  const Vec2 from = PositionOf(element);
  for (const Ref<SceneObject>& candidate : candidates) {
    if (!candidate) continue;
    const float distance = Length(PositionOf(*candidate) - from);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  // Null when there is no candidate; the callers then leave the links as they are.
  return nearest;
}

Ref<SceneObject> CollectionUINavigation::GetFirstActiveInteractable() const {
  // An empty category has no first column, and the base's choice applies.
  if (!_firstColumnElements.empty()) return _firstColumnElements.front();
  return MenuUINavigation::GetFirstActiveInteractable();
}

}  // namespace keepward
