#include "menus/tooltips/TooltipSpawner.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/Layout.h"

namespace keepward {

int TooltipSpawner::GetCornerIndex(bool below, bool right) {
  if (right) return below ? 3 : 2;
  return below ? 0 : 1;
}

std::array<int, 2> TooltipSpawner::PairedCorners(Vec2 position, Vec2Int screenSize) {
  // Halves of whole pixels: the middle itself counts as right, and as lower.
  const Vec2Int middle = screenSize / 2;
  const bool left = position.x < static_cast<float>(middle.x);
  const bool upper = position.y > static_cast<float>(middle.y);
  // The element's corner that faces the middle, and the tooltip's corner opposite it.
  const int elementCorner = GetCornerIndex(upper, left);
  const int tooltipCorner = GetCornerIndex(!upper, !left);
  return {elementCorner, tooltipCorner};
}

Vec2 TooltipSpawner::PlacementOffset(Vec2 elementPosition,
                                     const std::array<Vec2, 4>& elementCorners,
                                     const std::array<Vec2, 4>& tooltipCorners,
                                     Vec2Int screenSize) {
  const auto [element, tip] = PairedCorners(elementPosition, screenSize);
  return elementCorners[static_cast<std::size_t>(element)] -
         tooltipCorners[static_cast<std::size_t>(tip)];
}

void TooltipSpawner::OnPointerEnter(const PointerEvent&) {
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  if (tooltip && !CanCreateTooltip()) ClearTooltip();
  if (!tooltip && CanCreateTooltip() && tooltipPrefab && canvas) {
    tooltip = Instantiate(tooltipPrefab, canvas->GetObject());
  }
  if (!tooltip) return;
  UpdateTooltip(tooltip);
  PlaceTooltip();
}

void TooltipSpawner::PlaceTooltip() {
  const Ref<UiRect> element = UiRect::Of(GetObject());
  const Ref<UiRect> shown = UiRect::Of(tooltip);
  if (!element || !shown) return;
  // The new texts take their room first.
  Layout::Flush();
  const Vec2 offset = PlacementOffset(Owner().Position(), element->WorldCorners(),
                                      shown->WorldCorners(), Screen::Size());
  tooltip->SetPosition(tooltip->Position() + offset);
}

bool TooltipSpawner::KeepsTooltipOnExit(const PointerEvent& event) {
  const Ref<UiRect> element = UiRect::Of(GetObject());
  if (!element) return false;
  const std::array<Vec2, 4> corners = element->WorldCorners();
  const Vec2 at = event.position;
  const bool inside =
      at.x >= corners[0].x && at.x < corners[2].x && at.y >= corners[0].y && at.y < corners[2].y;
  // Something laid over the element, such as a panel that opens, takes the pointer from it even
  // though the pointer has not moved; the tooltip would then never be told to go.
  return inside && (!event.hit || event.hit->IsUnder(Owner()));
}

void TooltipSpawner::OnPointerExit(const PointerEvent& event) {
  // An exit that a child reports while the pointer is still on the element keeps the tooltip.
  if (!KeepsTooltipOnExit(event)) ClearTooltip();
}

void TooltipSpawner::ClearTooltip() {
  if (tooltip) Destroy(tooltip);
  tooltip = nullptr;
}

void SlotTooltipSpawner::UpdateTooltip(const Ref<SceneObject>& shown) {
  if (!itemSlot || !shown) return;
  const auto write = [&](std::string_view child, std::string text) {
    const Ref<SceneObject> found = shown->Find(child);
    const Ref<Text> label = found ? found->GetComponent<Text>() : nullptr;
    if (label) label->SetText(std::move(text));
  };
  write("Title", itemSlot->GetTitleLevel(level));
  write("Body", itemSlot->GetDescriptionLevel(level));
}

}  // namespace keepward
