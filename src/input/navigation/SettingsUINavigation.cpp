/*
 * Replaces the plain graph's links for the rows found below the screen, and holds moves and the
 * cancel input back while a dropdown is open. The accept input starts the tracking of a dropdown,
 * a delayed check confirms that its list opened, and each later move or cancel first drops the
 * tracking if the list has closed. The graph is made in layers: the plain build, then the vertical
 * links of the rows, then the links to the quit and reset buttons, which need the entries made
 * before.
 */
#include "input/navigation/SettingsUINavigation.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "input/GameInput.h"
#include "menus/settings/SettingsManager.h"
#include "menus/switchers/UISwitcher.h"

namespace keepward {
namespace {

/// The nearest row so far on one side; on a tie the one met first stays.
struct RowCandidate {
  Ref<SceneObject> element;
  float gap = std::numeric_limits<float>::max();

  void Offer(const Ref<SceneObject>& other, float otherGap) {
    if (otherGap >= gap) return;
    element = other;
    gap = otherGap;
  }
};

/// Where a control's row lies across the screen: the row is the control's parent, which a form's
/// column stretches to the column's width.
Rect RowBounds(const SceneObject& control) {
  const Ref<SceneObject> row = control.Parent();
  const Ref<UiRect> rect = row ? row->GetComponent<UiRect>() : control.GetComponent<UiRect>();
  return rect ? rect->WorldBounds() : Rect{control.Position(), control.Position()};
}

bool InOneColumn(const SceneObject& a, const SceneObject& b) {
  const Rect first = RowBounds(a);
  const Rect second = RowBounds(b);
  // The comparisons are strict, so columns that only touch are separate: spans of 0 to 400 and 400
  // to 800 do not count as one.
  return first.min.x < second.max.x && second.min.x < first.max.x;
}

}  // namespace

void SettingsUINavigation::Awake() {
  MenuUINavigation::Awake();
  _leftRightUISwitcher = GetComponentInChildren<LeftRightUISwitcher>(Inactive::Include);
  if (_leftRightUISwitcher) {
    _leftRightUISwitcher->OnSwitchTab.Subscribe(this, &SettingsUINavigation::HandleSwitchTab);
  }
}

void SettingsUINavigation::Start() {
  MenuUINavigation::Start();
  if (const auto input = GameInput::Instance) {
    input->OnAcceptAction.Subscribe(this, &SettingsUINavigation::HandleAccept);
    subscribedToInput = true;
  }
}

void SettingsUINavigation::OnDestroy() {
  if (subscribedToInput && GameInput::Instance) {
    GameInput::Instance->OnAcceptAction.Unsubscribe(this);
  }
  if (_leftRightUISwitcher) _leftRightUISwitcher->OnSwitchTab.Unsubscribe(this);
}

void SettingsUINavigation::HandleAccept() {
  // The subscription lasts until OnDestroy, so accepts made while this screen is hidden arrive
  // here too.
  if (!Owner().IsActiveInHierarchy()) return;
  const Ref<SceneObject> selected = World::Get<EventSystem>().Selected();
  if (!selected) return;
  // Each accept starts afresh: on an element without a Dropdown, the next line leaves nothing
  // tracked.
  _isInDropdown = false;
  _currentDropdown = selected->GetComponent<Dropdown>();
  if (_currentDropdown) StartRoutine(CheckDropdownOpenSoon());
}

Routine SettingsUINavigation::CheckDropdownOpenSoon() {
  co_await RealSeconds(kDropdownOpenSeconds);
  CheckDropdownOpen();
}

void SettingsUINavigation::CheckDropdownOpen() {
  // A move or a cancel during the wait may already have dropped the dropdown.
  if (!_currentDropdown) return;
  if (!_currentDropdown->IsExpanded()) {
    _currentDropdown = nullptr;
    return;
  }
  if (!_currentDropdown->Rows().empty()) _currentDropdown->Rows().front()->Select();
  _isInDropdown = true;
}

void SettingsUINavigation::UpdateDropdownState() {
  if (_currentDropdown && !_currentDropdown->IsExpanded()) {
    // Both are cleared together, since either one alone keeps IsInDropdown true.
    _currentDropdown = nullptr;
    _isInDropdown = false;
  }
}

Ref<SceneObject> SettingsUINavigation::GetNeighbor(const Ref<SceneObject>& element,
                                                   Direction direction) {
  UpdateDropdownState();
  if (IsInDropdown()) return nullptr;
  return MenuUINavigation::GetNeighbor(element, direction);
}

bool SettingsUINavigation::IsListed(const Ref<SceneObject>& element) const {
  return std::ranges::find(_interactables, element) != _interactables.end();
}

void SettingsUINavigation::BuildNavigationGraph() {
  MenuUINavigation::BuildNavigationGraph();
  if (_leftRightUISwitcher) {
    const Ref<SceneObject> page = _leftRightUISwitcher->GetCurrentPanel();
    if (page && page->Name() == kControlsPanel) return;
  }

  std::vector<Ref<SceneObject>> rows;
  // Listed elements keep their plain links. The others are collected first, so that the map is not
  // changed while it is being walked, and are needed again for the links to the reset button.
  for (const auto& [element, neighbours] : navigationGraph) {
    if (!IsListed(element)) rows.push_back(element);
  }
  for (const Ref<SceneObject>& row : rows) navigationGraph.erase(row);

  // A row leads only to the nearest row above and below it, however far to the side, but one in
  // its own column before any other: a form of two columns is walked down each in turn.
  for (const Ref<SceneObject>& extra : _allInteractables) {
    if (IsListed(extra) || !IsShown(extra)) continue;
    const Vec2 from = PositionOf(*extra);
    // From a row at height 400, with one at 300 in its own column and one at 380 in the other,
    // down[0] holds the first and down[1] the second. The link goes to the row at 300 despite its
    // larger gap; down[1] serves only when the column has nothing further below.
    std::array<RowCandidate, 2> up;  // In the row's column, and anywhere.
    std::array<RowCandidate, 2> down;
    for (const Ref<SceneObject>& other : _allInteractables) {
      if (!IsShown(other) || other == extra || other == _resetDefaultsGO || other == _quitGO) {
        continue;
      }
      const float dy = PositionOf(*other).y - from.y;
      // A control at exactly the same height is neither above nor below, so it gets no link from
      // here.
      if (dy == 0) continue;
      std::array<RowCandidate, 2>& side = dy > 0 ? up : down;
      if (InOneColumn(*extra, *other)) side[0].Offer(other, std::abs(dy));
      side[1].Offer(other, std::abs(dy));
    }
    Neighbours neighbours;
    if (const auto next = up[0].element ? up[0].element : up[1].element) {
      neighbours[Direction::Up] = next;
    }
    if (const auto next = down[0].element ? down[0].element : down[1].element) {
      neighbours[Direction::Down] = next;
    }
    navigationGraph[extra] = neighbours;
  }

  // Indexing the map would add an entry for a button that is not shown, so both must already have
  // one.
  if (!_quitGO || !_resetDefaultsGO || !navigationGraph.contains(_quitGO) ||
      !navigationGraph.contains(_resetDefaultsGO)) {
    return;
  }
  navigationGraph[_quitGO][Direction::Down] = _resetDefaultsGO;
  navigationGraph[_resetDefaultsGO][Direction::Up] = _quitGO;
  // Sliders keep left and right for their value.
  for (const Ref<SceneObject>& row : rows) {
    if (!row || row->GetComponent<Slider>() || !navigationGraph.contains(row)) continue;
    // The rebuilt rows have only vertical links, so this is their one way sideways.
    navigationGraph[row][Direction::Right] = _resetDefaultsGO;
  }
}

void SettingsUIInputController::Awake() { navigation = GetComponent<SettingsUINavigation>(); }

void SettingsUIInputController::Start() {
  if (const auto input = GameInput::Instance) {
    input->OnCancelUIAction.Subscribe(this, &SettingsUIInputController::HandleCancel);
    subscribedToInput = true;
  }
}

void SettingsUIInputController::OnDestroy() {
  if (subscribedToInput && GameInput::Instance) {
    GameInput::Instance->OnCancelUIAction.Unsubscribe(this);
  }
}

void SettingsUIInputController::HandleCancel() {
  // A list that closed since the last move no longer holds the cancel back.
  if (navigation) navigation->UpdateDropdownState();
  // While a list is open the cancel ends here; one that comes after the list has closed reaches
  // CloseSettings. Without a navigation component nothing holds it back.
  if (navigation && navigation->IsInDropdown()) return;
  if (const auto settings = SettingsManager::Instance) settings->CloseSettings();
}

}  // namespace keepward
