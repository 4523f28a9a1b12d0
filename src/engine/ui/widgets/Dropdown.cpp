/*
 * Keeps a chosen index into a list of texts and builds a row for each text while the list is open.
 * Expand shows, fills and places the list, then selects the chosen row. A click on a row goes
 * through Choose, which closes the list before it changes the value. The event system's selection
 * also steers it: when that moves elsewhere, the list closes.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/content/Template.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"

namespace keepward {

void Dropdown::SetOptions(std::vector<std::string> texts) {
  // Closed first, because the open rows stand for the old options.
  Leave();
  options = std::move(texts);
  value = Clamped(value);
  ShowValue();
}

void Dropdown::SetValue(int index) {
  index = Clamped(index);
  if (std::exchange(value, index) == index) return;
  ShowValue();
  OnValueChanged.Raise(index);
}

void Dropdown::Expand() {
  // With no options there would be no row to select below.
  if (!IsUsable() || IsExpanded() || options.empty()) return;
  backdrop->GetObject()->SetActive(true);
  list->GetObject()->SetActive(true);
  BuildRows();
  ShowValue();
  PlaceList();
  list->SetVerticalPosition(1);
  rows[value]->Select();
}

void Dropdown::Collapse() {
  // Disabling also ends up here, and the parts may be gone by then.
  if (backdrop) backdrop->GetObject()->SetActive(false);
  if (list) list->GetObject()->SetActive(false);
  for (const Ref<Button>& row : std::exchange(rows, {})) {
    if (!row) continue;
    row->GetObject()->SetActive(false);
    Destroy(row->GetObject());
  }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  // While it is open, only clicks on the list's own frame and scrollbar get here.
  Expand();
}

void Dropdown::OnSubmit() {
  if (IsExpanded()) {
    Leave();
  } else if (AcceptSubmit()) {
    Expand();
  }
}

void Dropdown::OnCancel() { Leave(); }

void Dropdown::OnMove(MoveDirection direction) {
  if (IsExpanded()) {
    // The list is open but the dropdown itself has the selection, so a move leads back into the
    // rows.
    rows[value]->Select();
  } else {
    Selectable::OnMove(direction);
  }
}

void Dropdown::Awake() {
  World::Get<EventSystem>().OnSelectionChanged.Subscribe(this, &Dropdown::FollowSelection);
  backdrop->OnClick.Subscribe(this, &Dropdown::Leave);
  ShowValue();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // Not Leave, which would select the control that is being disabled.
  Collapse();
}

void Dropdown::CheckContent() const {
  if (!caption || !list || !backdrop || !rowTemplate) {
    throw Failure("a Dropdown needs a caption, a list, a backdrop and a rowTemplate");
  }
  if (value != Clamped(value)) throw Failure("a Dropdown's value must be one of its options");
}

int Dropdown::Clamped(int index) const {
  // With no options the upper bound is -1, and the outer max turns that into 0. The cast keeps the
  // subtraction signed.
  return std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
}

void Dropdown::ShowValue() {
  caption->SetText(options.empty() ? "" : options[value]);
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (const auto check = rows[i]->GetObject()->Find("Check")) check->SetActive(i == value);
  }
}

void Dropdown::BuildRows() {
  for (int i = 0; i < std::ssize(options); ++i) {
    const Ref<SceneObject> row =
        Instantiate(rowTemplate->GetObject(), list->Content()->GetObject());
    row->GetComponentInChildren<Text>()->SetText(options[i]);
    row->SetActive(true);
    rows.push_back(row->GetComponent<Button>());
    rows.back()->OnClick.Subscribe(this, [this, i] { Choose(i); });
  }
  // The keys stay inside the list.
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->SetNavigation(NavigationMode::Explicit);
    rows[i]->SetNeighbours(
        {.up = i > 0 ? rows[i - 1] : nullptr, .down = i + 1 < rows.size() ? rows[i + 1] : nullptr});
  }
}

/// Hangs the list below the control, or stands it on top where the screen has more room there.
void Dropdown::PlaceList() {
  const Ref<UiRect> own = GetRect();
  const Ref<UiRect> rect = list->GetRect();
  Layout::RebuildNow(list->Content());
  // A stretched viewport's size delta is minus its margins: -12 means 12 units of frame around the
  // rows.
  const float frame = -UiRect::Of(list->Content()->GetObject()->Parent())->SizeDelta().y;
  const float wanted = std::min(list->Content()->Height() + frame, maxListHeight);

  const float roomBelow = own->LocalRect().min.y - own->ScreenToLocal({0, 0}).y;
  const float roomAbove = own->ScreenToLocal(Vec2(Screen::Size())).y - own->LocalRect().max.y;
  // It flips only if it does not fit below and has more room above. Wanting 312 with 200 below and
  // 250 above, it goes above and is cut to 250.
  const bool above = wanted > roomBelow && roomAbove > roomBelow;
  const float edge = above ? 1 : 0;
  rect->SetAnchors({0, edge}, {1, edge});
  // The pivot is the opposite edge to the anchor, so the list grows away from the control.
  rect->SetPivot({0.5f, 1 - edge});
  rect->SetAnchoredPosition({0, 0});
  rect->SetHeight(std::min(wanted, above ? roomAbove : roomBelow));
}

/// An open list always has the selection, so that the keys can close it.
void Dropdown::FollowSelection(Ref<SceneObject> selected) {
  if (!IsExpanded()) return;
  if (!selected) {
    Select();
  } else if (!selected->IsUnder(Owner())) {
    // Not Leave, which would take the selection back from where the player went.
    Collapse();
  }
}

void Dropdown::Choose(int index) {
  // Closed first, because a listener may refill, hide or destroy the dropdown.
  Leave();
  SetValue(index);
}

void Dropdown::Leave() {
  // A closed dropdown must not grab the selection, for instance when SetOptions refills it.
  if (!IsExpanded()) return;
  // Collapsed before selecting, so FollowSelection finds the list closed and does nothing.
  Collapse();
  Select();
}

}  // namespace keepward
