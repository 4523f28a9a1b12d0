/*
 * Keeps track of the current menu, two menus before it and the control last selected, and turns
 * navigation input into changes of selection. Menus announce themselves through RegisterMenu, and
 * the current one answers which neighbour lies in a direction. Most selections pass through a
 * routine that waits a frame, so a later request can replace one still pending. While the hero is
 * being played with no panel open, requests through SetSelectedButton are dropped.
 */
#include "input/navigation/MenuUIMaster.h"

#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/util/CustomDebug.h"
#include "engine/ui/events/EventSystem.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "input/navigation/MenuUINavigation.h"

namespace keepward {
namespace {

bool IsShown(const Ref<SceneObject>& element) { return element && element->IsActiveInHierarchy(); }

/// During play with no panel open the menu keys walk the hero, not the interface.
bool IsPlayingWithoutPanel() { return UIManager::Instance && !UIManager::Instance->IsInUI(); }

}  // namespace

void MenuUIMaster::Awake() { BecomeUnique(Instance, this); }

void MenuUIMaster::Start() {
  if (const auto input = GameInput::Instance) {
    input->OnNavigationAction.Subscribe(this, &MenuUIMaster::HandleNavigation);
    subscribedToInput = true;
  }
}

void MenuUIMaster::OnDestroy() {
  if (subscribedToInput && GameInput::Instance)
    GameInput::Instance->OnNavigationAction.Unsubscribe(this);
}

void MenuUIMaster::SetSelectedButton(Ref<SceneObject> element) {
  if (!element || IsPlayingWithoutPanel()) return;
  SetSelectedGO(element);
}

void MenuUIMaster::SetSelectedGO(Ref<SceneObject> element) {
  if (!element || World::Get<EventSystem>().Selected() == element) return;
  // Only the last request within a frame takes effect; an earlier one still waiting is stopped.
  StopAllRoutines();
  // The flag is passed by value because MoveSelection clears it before the routine goes on.
  StartRoutine(SetSelectedGONextFrame(element, movingByKeys));
}

Routine MenuUIMaster::SetSelectedGONextFrame(Ref<SceneObject> element, bool byKeys) {
  co_await NextFrame();
  // The element may have been destroyed during the wait.
  if (!element) co_return;
  EventSystem& events = World::Get<EventSystem>();
  if (byKeys) {
    events.SelectByKeys(element);
  } else {
    events.SetSelected(element);
  }
  _lastBtnSelected = element;
}

void MenuUIMaster::RegisterMenu(Ref<MenuUINavigation> menu, Ref<SceneObject> firstElement,
                                bool registerAsPreviousMenu) {
  if (!_currentMenu || _currentMenu != menu) {
    // The flag still belongs to the menu being left and says whether that one may be returned to.
    // If A, B and C all allow it, opening them in turn leaves B as the previous menu and A as the
    // second.
    if (_registerAsPreviousMenu) {
      _previousMenu2 = _previousMenu;
      _previousMenuLastBtnSelected2 = _previousMenuLastBtnSelected;
      _previousMenu = _currentMenu;
      // This has to be saved before the new first element overwrites it below.
      _previousMenuLastBtnSelected = _lastBtnSelected;
    }
    _currentMenu = menu;
    _registerAsPreviousMenu = registerAsPreviousMenu;
    CustomDebug::Log("Menu hub: {} is the current menu", menu ? menu->GetObject()->Name() : "none");
  }
  if (_lastBtnSelected != firstElement) {
    // Recorded at once, even if the selection itself is refused during play, so that
    // SelectLastIfNoSelection can fall back on it later.
    _lastBtnSelected = firstElement;
    SetSelectedButton(firstElement);
  }
}

void MenuUIMaster::OpenPreviousMenu() {
  if (!_previousMenu) return;
  if (_previousMenu->GetObject()->IsActiveSelf()) {
    // RegisterMenu overwrites these same fields while it runs, which works because it takes its
    // arguments by value.
    RegisterMenu(_previousMenu, _previousMenuLastBtnSelected, true);
  } else if (_previousMenu2 && _previousMenu2->GetObject()->IsActiveSelf()) {
    RegisterMenu(_previousMenu2, _previousMenuLastBtnSelected2, true);
  }
}

void MenuUIMaster::HandleNavigation() {
  // A move needs a starting point, so a lost selection is restored first.
  SelectLastIfNoSelection();
  MoveSelection(GetInputDirection());
}

void MenuUIMaster::SelectLastIfNoSelection() {
  if (IsPlayingWithoutPanel()) return;
  EventSystem& events = World::Get<EventSystem>();
  if (IsShown(events.Selected())) return;
  if (IsShown(_lastBtnSelected)) {
    // Set directly, without the frame's wait, so that the move that follows already starts from
    // here.
    events.SetSelected(_lastBtnSelected);
  } else if (_currentMenu) {
    _currentMenu->ActivateMenuUINavigation(true);
  }
}

Direction MenuUIMaster::GetInputDirection() const {
  return GameInput::Instance ? DirectionOf(GameInput::Instance->GetNavigationInput())
                             : Direction::None;
}

Direction MenuUIMaster::DirectionOf(Vec2 navigate) {
  // The vertical axis is tested first: a push of (0.8, 0.6) goes up, not right. A value of exactly
  // 0.5 is not enough.
  if (navigate.y > 0.5f) return Direction::Up;
  if (navigate.y < -0.5f) return Direction::Down;
  if (navigate.x < -0.5f) return Direction::Left;
  if (navigate.x > 0.5f) return Direction::Right;
  return Direction::None;
}

void MenuUIMaster::MoveSelection(Direction direction) {
  const Ref<SceneObject> selected = World::Get<EventSystem>().Selected();
  if (!selected || !_currentMenu) return;
  // With no neighbour in that direction, or no direction at all, the selection stays.
  if (const Ref<SceneObject> neighbour = _currentMenu->GetNeighbor(selected, direction)) {
    movingByKeys = true;
    SetSelectedButton(neighbour);
    movingByKeys = false;
  }
}

}  // namespace keepward
