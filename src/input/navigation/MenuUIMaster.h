#pragma once

#include "core/types/Direction.h"
#include "engine/scene/Component.h"

namespace keepward {

class MenuUINavigation;

/// The one hub that walks the interface without a pointer. It knows which navigable screen is the
/// current menu and the two before it, each with the element last selected there, turns every
/// step of the menu keys, the d-pad or the stick into a `Direction`, and selects the neighbour
/// that the current menu's graph gives. Selections are made a frame late, so that of several
/// asked for in one frame only the last one happens.
class MenuUIMaster final : public Component {
 public:
  static inline Ref<MenuUIMaster> Instance;

  /// Ignored for nothing, and during play with no panel open.
  void SetSelectedButton(Ref<SceneObject> element);
  /// Selects the element in the next frame, dropping any selection still waiting. One that is
  /// selected already, as the pointer selects what it hovers, is left as it is and not recorded.
  void SetSelectedGO(Ref<SceneObject> element);
  /// Makes the menu current, remembering the one it replaces unless that one asked not to be,
  /// and selects its first element.
  void RegisterMenu(Ref<MenuUINavigation> menu, Ref<SceneObject> firstElement,
                    bool registerAsPreviousMenu);
  /// Makes the menu before the current one current again, or the one before that if the first
  /// is hidden.
  void OpenPreviousMenu();

  // The three steps of one navigation input.
  void SelectLastIfNoSelection();
  Direction GetInputDirection() const;
  void MoveSelection(Direction direction);
  /// The vertical test comes first, so a diagonal moves up or down.
  static Direction DirectionOf(Vec2 navigate);

  Ref<MenuUINavigation> CurrentMenu() const { return _currentMenu; }
  Ref<MenuUINavigation> PreviousMenu() const { return _previousMenu; }
  Ref<SceneObject> LastSelected() const { return _lastBtnSelected; }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void HandleNavigation();
  Routine SetSelectedGONextFrame(Ref<SceneObject> element, bool byKeys);

  Ref<SceneObject> _lastBtnSelected;
  Ref<SceneObject> _previousMenuLastBtnSelected;
  Ref<SceneObject> _previousMenuLastBtnSelected2;
  Ref<MenuUINavigation> _currentMenu;
  Ref<MenuUINavigation> _previousMenu;
  /// While a move of the menu keys asks for its selection: the select notices are told so.
  bool movingByKeys = false;
  Ref<MenuUINavigation> _previousMenu2;
  bool _registerAsPreviousMenu = true;
  bool subscribedToInput = false;
};

}  // namespace keepward
