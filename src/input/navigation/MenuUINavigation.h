#pragma once

#include <vector>

#include "core/types/Direction.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class Selectable;
class TooltipTrigger;

/// A screen or panel that can be walked with the menu keys, the d-pad or the stick. It takes the
/// designer's list of the screen's main elements and the further controls found below it, turns
/// the toolkit's own automatic navigation off on them, links each element to its nearest
/// neighbour in every direction by their places on the screen, and hands itself to the hub
/// `MenuUIMaster` whenever it shows, which then selects its first element and follows the links.
/// On a touch screen it does nothing. Screens with their own rules override single steps.
class MenuUINavigation : public Component {
 public:
  using Neighbours = OrderedMap<Direction, Ref<SceneObject>>;
  using NavigationGraph = OrderedMap<Ref<SceneObject>, Neighbours>;

  /// Two elements this close across a move, in pixels, count as in line with each other.
  static constexpr float kAlignedTolerance = 10;

  /// Rebuilds the graph (if the screen asks for that on every showing) and registers, a frame
  /// later. Does nothing without the hub, with nothing to walk, while hidden or on a touch screen.
  void ActivateMenuUINavigation(bool shouldRegisterMenu);
  /// Hands the menu and its first shown element to the hub.
  void ActivateRegisterMenu();

  virtual void RegisterExtraButtonsHierarchy();
  virtual Ref<SceneObject> GetFirstActiveInteractable() const;
  virtual void BuildNavigationGraph();
  /// The element a move leads to from this one, or nothing.
  virtual Ref<SceneObject> GetNeighbor(const Ref<SceneObject>& element, Direction direction);

  void DisableAutomaticNavigation();
  static void DeactivateAutoNavigation(const Ref<Selectable>& selectable);
  void RegisterTooltipTriggers(const std::vector<Ref<TooltipTrigger>>& triggers);
  /// Writes the graph to the developer log.
  void PrintNavigationGraph() const;

  const NavigationGraph& Graph() const { return navigationGraph; }
  const std::vector<Ref<SceneObject>>& AllInteractables() const { return _allInteractables; }
  const std::vector<Ref<SceneObject>>& Interactables() const { return _interactables; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  Routine InitializeNavigationAndGraph(bool shouldUpdateGraph, bool shouldRegisterMenu);

  /// Where an element stands on the screen, in pixels.
  static Vec2 PositionOf(const SceneObject& element);
  /// It exists, and it and its ancestors are active.
  static bool IsShown(const Ref<SceneObject>& element);
  static bool IsTouchDevice();
  /// Whether an element may be the Up or Down neighbour of another, by their places on the
  /// screen. Every one may, unless a screen keeps its vertical moves apart.
  virtual bool MayMoveVertically(Vec2 /*from*/, Vec2 /*to*/) const { return true; }
  /// Whether a control found below the object is to join `_allInteractables`.
  bool IsTakenAsExtra(const SceneObject& element) const;

  std::vector<Ref<SceneObject>> _interactables;
  /// Never taken in as extras.
  std::vector<Ref<SceneObject>> _excludeNavigation;
  /// Shown again when this menu hides.
  Ref<MenuUINavigation> _onBackUI;
  bool _isStartMenu = false;
  /// When hidden, with no `_onBackUI`, the hub goes back to the menu before.
  bool _onBackOpenPrevious = false;
  bool _updateNavitationGraphOnEnable = false;
  /// The first control found below, not the first listed element, is selected first.
  bool _firstElementIsFirstExtra = false;
  /// Whether the hub is to remember this menu as one to go back to.
  bool _shouldRegisterMenu = true;
  bool _shouldTrackAllTooltipTriggers = false;

  NavigationGraph navigationGraph;
  bool _isInitialized = false;
  std::vector<Ref<SceneObject>> _allInteractables;
  Ref<SceneObject> _firstExtra;

  DESIGNER_FIELDS(MenuUINavigation, _interactables, _excludeNavigation, _onBackUI, _isStartMenu,
                  _onBackOpenPrevious, _updateNavitationGraphOnEnable, _firstElementIsFirstExtra,
                  _shouldRegisterMenu, _shouldTrackAllTooltipTriggers)
};

}  // namespace keepward
