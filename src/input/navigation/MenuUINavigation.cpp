/*
 * Keeps one menu's graph of neighbours and passes the menu to the hub when it shows. Showing
 * starts a routine that waits a frame, gathers and links the shown controls if a rebuild is asked
 * for, and then registers the menu. The graph is a snapshot: a move is a plain lookup in it, so
 * elements that appear, hide or shift afterwards count only from the next build. Hiding leads
 * back, either to a fixed menu or to the one the hub remembers.
 */
#include "input/navigation/MenuUINavigation.h"

#include <algorithm>
#include <limits>

#include "core/util/CustomDebug.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Selectable.h"
#include "input/MobileMaster.h"
#include "input/navigation/MenuUIMaster.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {
namespace {

bool Contains(const std::vector<Ref<SceneObject>>& list, const SceneObject& element) {
  return std::ranges::any_of(list, [&](const Ref<SceneObject>& each) { return each == &element; });
}

/// Whether the object, or an object above it, is being destroyed, as everything is while its scene
/// is torn down. It may still be reached then, but must not be shown or handed on.
bool IsGoingAway(const Ref<SceneObject>& object) {
  if (!object) return true;
  for (Ref<SceneObject> each = object; each; each = each->Parent()) {
    if (each->IsDoomed()) return true;
  }
  return false;
}

/// The hub, unless there is none or it is going away with its scene.
Ref<MenuUIMaster> LiveHub() {
  const Ref<MenuUIMaster> hub = MenuUIMaster::Instance;
  return hub && !IsGoingAway(hub->GetObject()) ? hub : nullptr;
}

/// The best candidate so far for one direction.
struct Candidate {
  Ref<SceneObject> element;
  bool aligned = false;
  float distance = std::numeric_limits<float>::max();

  // Alignment outweighs distance: after an unaligned element at 50, an aligned one at 300 takes
  // its place, and an unaligned one at 20 is then refused. Between two of the same alignment the
  // nearer wins, and a tie keeps the one offered first.
  void Offer(const Ref<SceneObject>& other, bool isAligned, float otherDistance) {
    if (aligned && !isAligned) return;
    if (isAligned == aligned && otherDistance >= distance) return;
    element = other;
    aligned = isAligned;
    distance = otherDistance;
  }
};

}  // namespace

void MenuUINavigation::Awake() {
  _isInitialized = false;
  // Filled before any extras are gathered, because ActivateMenuUINavigation gives up while this
  // list is empty.
  _allInteractables = _interactables;
  DisableAutomaticNavigation();
}

void MenuUINavigation::OnEnable() { ActivateMenuUINavigation(true); }

void MenuUINavigation::Start() {
  if (IsTouchDevice()) return;
  // This build does not depend on _updateNavitationGraphOnEnable, so a menu that does not rebuild
  // on every showing still gets its graph here.
  StartRoutine(InitializeNavigationAndGraph(true, _isStartMenu && !_interactables.empty()));
}

void MenuUINavigation::OnDisable() {
  // The first hide after Awake only sets the flag; from the second on, a hide leads back to
  // another menu.
  if (!_isInitialized) {
    _isInitialized = true;
    return;
  }
  // Nothing is shown again while the scene goes away.
  if (IsGoingAway(GetObject())) return;
  // The other menu is made active before its navigation is started, because
  // ActivateMenuUINavigation returns early for an inactive owner. When it is set and not going
  // away, _onBackOpenPrevious is not looked at.
  if (_onBackUI && !IsGoingAway(_onBackUI->GetObject())) {
    _onBackUI->GetObject()->SetActive(true);
    _onBackUI->ActivateMenuUINavigation(true);
  } else if (_onBackOpenPrevious) {
    if (const auto hub = LiveHub()) hub->OpenPreviousMenu();
  }
}

void MenuUINavigation::ActivateMenuUINavigation(bool shouldRegisterMenu) {
  if (!LiveHub() || _allInteractables.empty() || !Owner().IsActiveInHierarchy() ||
      IsTouchDevice()) {
    return;
  }
  StartRoutine(InitializeNavigationAndGraph(_updateNavitationGraphOnEnable, shouldRegisterMenu));
}

Routine MenuUINavigation::InitializeNavigationAndGraph(bool shouldUpdateGraph,
                                                       bool shouldRegisterMenu) {
  // Controls that were just switched on get their places from the next layout, so positions are
  // read a frame later. Registering comes last because the first element may be an extra found in
  // this same pass.
  co_await NextFrame();
  if (shouldUpdateGraph) {
    RegisterExtraButtonsHierarchy();
    BuildNavigationGraph();
  }
  if (shouldRegisterMenu) ActivateRegisterMenu();
}

void MenuUINavigation::ActivateRegisterMenu() {
  const Ref<MenuUIMaster> hub = LiveHub();
  if (!hub) return;
  if (const Ref<SceneObject> first = GetFirstActiveInteractable()) {
    hub->RegisterMenu(this, first, _shouldRegisterMenu);
  }
}

bool MenuUINavigation::IsTakenAsExtra(const SceneObject& element) const {
  // The list is tested as it grows, so an object joins once: one with both a Selectable and a
  // TooltipTrigger is added by the first pass and skipped by the second.
  return !Contains(_allInteractables, element) && !Contains(_excludeNavigation, element) &&
         element.IsActiveInHierarchy();
}

void MenuUINavigation::RegisterExtraButtonsHierarchy() {
  RegisterExtraSelectables(true);
  if (_shouldTrackAllTooltipTriggers) {
    RegisterTooltipTriggers(GetComponentsInChildren<TooltipTrigger>());
  }
}

void MenuUINavigation::RegisterExtraSelectables(bool recordFirstExtra) {
  // Starting again from the listed elements drops extras of the last build that have since been
  // hidden, and keeps the listed ones in front.
  _allInteractables = _interactables;
  _firstExtra = nullptr;
  for (const Ref<Selectable>& selectable : GetComponentsInChildren<Selectable>()) {
    const Ref<SceneObject> element = selectable->GetObject();
    if (!IsTakenAsExtra(*element) || !selectable->IsEnabled()) continue;
    _allInteractables.push_back(element);
    DeactivateAutoNavigation(selectable);
    if (recordFirstExtra && !_firstExtra) _firstExtra = element;
  }
}

void MenuUINavigation::RegisterTooltipTriggers(const std::vector<Ref<TooltipTrigger>>& triggers) {
  for (const Ref<TooltipTrigger>& trigger : triggers) {
    if (!trigger) continue;
    const Ref<SceneObject> element = trigger->GetObject();
    if (!IsTakenAsExtra(*element) || !trigger->IsEnabled()) continue;
    _allInteractables.push_back(element);
  }
}

Ref<SceneObject> MenuUINavigation::GetFirstActiveInteractable() const {
  if (_firstElementIsFirstExtra && _firstExtra) return _firstExtra;
  // Listed elements stand before the extras, so this loop reaches an extra only when no listed
  // element is shown.
  for (const Ref<SceneObject>& element : _allInteractables) {
    if (IsShown(element)) return element;
  }
  return nullptr;
}

void MenuUINavigation::BuildNavigationGraph() {
  navigationGraph.clear();
  for (const Ref<SceneObject>& element : _allInteractables) {
    if (!IsShown(element)) continue;
    const Vec2 from = PositionOf(*element);
    Candidate up;
    Candidate down;
    Candidate left;
    Candidate right;
    for (const Ref<SceneObject>& other : _allInteractables) {
      if (!IsShown(other) || other == element) continue;
      const Vec2 to = PositionOf(*other);
      const Vec2 offset = to - from;
      const float distance = Length(offset);
      // An offset of (6, 80) goes to up as aligned, since 6 is below the tolerance of 10, and also
      // to right, but as unaligned, since 80 is not.
      const bool alignedVertically = std::abs(offset.x) < kAlignedTolerance;
      const bool alignedHorizontally = std::abs(offset.y) < kAlignedTolerance;
      const bool vertical = MayMoveVertically(from, to);
      if (vertical && offset.y > 0) up.Offer(other, alignedVertically, distance);
      if (vertical && offset.y < 0) down.Offer(other, alignedVertically, distance);
      if (offset.x < 0) left.Offer(other, alignedHorizontally, distance);
      if (offset.x > 0) right.Offer(other, alignedHorizontally, distance);
    }
    Neighbours neighbours;
    if (up.element) neighbours[Direction::Up] = up.element;
    if (down.element) neighbours[Direction::Down] = down.element;
    if (left.element) neighbours[Direction::Left] = left.element;
    if (right.element) neighbours[Direction::Right] = right.element;
    // Stored even without neighbours, so an entry means that the element was shown at the build.
    // Links need not be mutual, as each element picks its own nearest.
    navigationGraph[element] = neighbours;
  }
}

Ref<SceneObject> MenuUINavigation::GetNeighbor(const Ref<SceneObject>& element,
                                               Direction direction) {
  PrintNavigationGraph();
  const auto entry = navigationGraph.find(element);
  if (entry == navigationGraph.end()) return nullptr;
  return entry->second.value_or(direction, nullptr);
}

void MenuUINavigation::DisableAutomaticNavigation() {
  for (const Ref<SceneObject>& element : _interactables) {
    if (element) DeactivateAutoNavigation(element->GetComponent<Selectable>());
  }
}

void MenuUINavigation::DeactivateAutoNavigation(const Ref<Selectable>& selectable) {
  if (selectable) selectable->SetNavigation(NavigationMode::None);
}

void MenuUINavigation::PrintNavigationGraph() const {
  if (!Log::WantsInfo()) return;
  for (const auto& [element, neighbours] : navigationGraph) {
    CustomDebug::Log("{}: {} neighbours", element ? element->Path() : "(gone)", neighbours.size());
    for (const auto& [direction, neighbour] : neighbours) {
      CustomDebug::Log("  {} -> {}", EnumName(direction), neighbour ? neighbour->Path() : "(gone)");
    }
  }
}

Vec2 MenuUINavigation::PositionOf(const SceneObject& element) {
  // Measuring the centre of the rectangle lets elements of different sizes compare by their
  // middles.
  if (const Ref<UiRect> rect = element.GetComponent<UiRect>()) {
    return rect->LocalToScreen(rect->LocalRect().Center());
  }
  return element.Position();
}

bool MenuUINavigation::IsShown(const Ref<SceneObject>& element) {
  return element && element->IsActiveInHierarchy();
}

bool MenuUINavigation::IsTouchDevice() {
  return MobileMaster::Instance && MobileMaster::Instance->IsMobile();
}

}  // namespace keepward
