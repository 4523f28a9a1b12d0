#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/events/Notices.h"

namespace keepward {

/// How the arrow keys and the gamepad lead away from a control.
enum class NavigationMode {
  None,       ///< They do not, nor do they lead to it, and a press does not select it.
  Automatic,  ///< To the nearest control that way.
  Explicit,   ///< To its `Neighbours`.
};
BOOST_DESCRIBE_ENUM(NavigationMode, None, Automatic, Explicit)

/// A control that can be pointed at, pressed and selected. A `ControlLook` beside it shows which.
class Selectable : public UiComponent, public IPointerDownHandler, public IMoveHandler {
 public:
  /// Where a move in each direction leads when the navigation is `Explicit`.
  struct Neighbours {
    Ref<Selectable> up;
    Ref<Selectable> down;
    Ref<Selectable> left;
    Ref<Selectable> right;

    DESIGNER_FIELDS(Neighbours, up, down, left, right)
  };

  /// Its own flag, unless a `CanvasGroup` locks it. A locked control still stops the pointer.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }

  NavigationMode Navigation() const { return navigation; }
  void SetNavigation(NavigationMode mode) { navigation = mode; }
  void SetNeighbours(const Neighbours& value) { neighbours = value; }

  void Select();
  bool IsSelected() const;
  bool IsHovered() const;
  /// Held by a pointer, or submitted a moment ago.
  virtual bool IsPressed() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnMove(MoveDirection direction) override;

 protected:
  bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
  /// Whether a submit is to act; if so the control looks pressed for a moment.
  bool AcceptSubmit();

 private:
  Ref<Selectable> ExplicitNeighbour(MoveDirection direction) const;
  Ref<Selectable> NearestTowards(MoveDirection direction) const;
  Vec2 ScreenCenter() const;
  bool IsCovered() const;

  bool interactable = true;
  NavigationMode navigation = NavigationMode::Automatic;
  Neighbours neighbours;
  float looksPressedUntil = 0;

  DESIGNER_FIELDS(Selectable, interactable, navigation, neighbours)
};

}  // namespace keepward
